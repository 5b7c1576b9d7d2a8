#pragma once

#include <QAccessibleWidget>

class QObject;
class QString;

namespace velmora {

// What a screen reader meets in the needs-fix list: a table of cells, each
// named by its text, the entry's cell also telling what the entry becomes
// and offering its check box's toggle. Qt's own table cells all offer a
// toggle, which means nothing on a cell without a check box; this one offers
// it only where there is a box. Child numbers are the ones the view uses in
// its events: the heading's cells first, then row by row.
QAccessibleInterface* needs_fix_list_accessible(const QString& class_name, QObject* object);

}  // namespace velmora
