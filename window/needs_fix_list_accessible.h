#pragma once

#include <QAccessibleWidget>

class QObject;
class QString;

namespace velmora {

// What a screen reader meets in the needs-fix list: a table of cells, each
// named by its text, the entry's cell also telling what the entry becomes
// and offering its check box's toggle. Qt's own table cells all offer a
// toggle, which means nothing on a cell without a check box; this one offers
// it only where there is a box. Children are the heading's cells first, then
// row by row; see list_child_number.
QAccessibleInterface* needs_fix_list_accessible(const QString& class_name, QObject* object);

// The child number of the cell at `row` (-1: the heading) and `column` in a
// list of `columns` columns, as the list's events name it.
int list_child_number(int row, int column, int columns);

}  // namespace velmora
