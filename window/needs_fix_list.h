#pragma once

#include <QAccessible>
#include <QTableView>

class QContextMenuEvent;
class QKeyEvent;
class QResizeEvent;

namespace velmora {

class NeedsFixModel;

// The needs-fix list as a table: the entry with its check box, its new name
// and why. Space checks or unchecks every selected row at once; the context
// menu of the list and of its heading checks or unchecks all. Clicking a
// heading sorts by that column; a third click goes back to the order the
// folder lists its entries in. The "All files OK" row spans the columns.
class NeedsFixList : public QTableView {
    Q_OBJECT

public:
    NeedsFixList(NeedsFixModel* model, QWidget* parent = nullptr);

    // Shares the width out between the columns, as when first shown and
    // whenever the list changes size, until the user drags a column's edge.
    void share_column_widths();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A clear mark around the current row while the list has the focus.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void tell_screen_reader(QAccessible::Event event, const QModelIndex& index);
    void toggle_selected_rows();
    void show_check_menu(const QPoint& global_position);
    void span_all_ok_row();
    void fit_row_height();

    NeedsFixModel* model_;
    bool widths_shared_ = false;
    bool sharing_widths_ = false;
    bool widths_chosen_ = false;  // the user dragged a column's edge
    int spanned_row_ = -1;        // the "All files OK" row, while shown
};

}  // namespace velmora
