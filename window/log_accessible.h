#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace velmora {

// What a screen reader meets in the rename log: read-only text of many
// lines, read line by line, word by word or character by character, with
// the caret and the selection the user moves.
QAccessibleInterface* log_accessible(const QString& class_name, QObject* object);

}  // namespace velmora
