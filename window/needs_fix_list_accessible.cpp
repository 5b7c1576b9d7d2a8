#include "window/needs_fix_list_accessible.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>

namespace velmora {

namespace {

class ListAccessible;

// One cell of the list, or of its heading when `row` is -1. Known by its
// place, so that after a sort it reads what is shown there.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    CellAccessible(QTableView* view, int row, int column)
        : view_(view), row_(row), column_(column) {}

    bool isValid() const override {
        return view_ && view_->model() != nullptr && column_ < view_->model()->columnCount() &&
               row_ < view_->model()->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return view_ && view_->window() ? view_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        if (row_ < 0) {
            return kind == QAccessible::Name
                       ? view_->model()->headerData(column_, Qt::Horizontal).toString()
                       : QString();
        }
        const QModelIndex at = index();
        switch (kind) {
            case QAccessible::Name:
                return at.data(Qt::AccessibleTextRole).toString();
            case QAccessible::Description:
                return at.data(Qt::AccessibleDescriptionRole).toString();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        if (row_ < 0) {
            QHeaderView* heading = view_->horizontalHeader();
            const QRect section(heading->sectionViewportPosition(column_), 0,
                                heading->sectionSize(column_), heading->height());
            return QRect(heading->viewport()->mapToGlobal(section.topLeft()), section.size());
        }
        const QRect cell = view_->visualRect(index());
        return QRect(view_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid() || row_ < 0) return state;
        const QModelIndex at = index();
        const Qt::ItemFlags flags = at.flags();
        state.selectable = (flags & Qt::ItemIsSelectable) != 0;
        state.selected = isSelected();
        state.focusable = true;
        state.focused = view_->hasFocus() && view_->currentIndex().row() == row_;
        if (flags & Qt::ItemIsUserCheckable) {
            state.checkable = true;
            state.checked = at.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        }
        const QRect shown = view_->visualRect(at);
        state.invisible = !shown.isValid() || !view_->viewport()->rect().intersects(shown);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        // Only a cell with a check box can be toggled.
        if (type == QAccessible::ActionInterface && is_checkable()) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    bool isSelected() const override {
        return isValid() && row_ >= 0 && view_->selectionModel() != nullptr &&
               view_->selectionModel()->isSelected(index());
    }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& action) override {
        if (action != toggleAction() || !is_checkable()) return;
        const bool checked =
            index().data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        view_->model()->setData(index(), checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QModelIndex index() const { return view_->model()->index(row_, column_); }
    bool is_checkable() const {
        return isValid() && row_ >= 0 && (index().flags() & Qt::ItemIsUserCheckable);
    }

    QPointer<QTableView> view_;
    int row_;
    int column_;
};

class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~ListAccessible() override { forget_cells(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return (rowCount() + 1) * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (columns == 0 || index < 0 || index >= childCount()) return nullptr;
        return cell(index / columns - 1, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || child->role() == QAccessible::Window) return -1;
        auto* found = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (found == nullptr) return -1;
        return list_child_number(found->rowIndex(), found->columnIndex(), columnCount());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(at);
        return index.isValid() ? cell(index.row(), index.column()) : nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return cell(row, column);
    }
    int columnCount() const override {
        return view()->model() ? view()->model()->columnCount() : 0;
    }
    int rowCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
    QString columnDescription(int column) const override {
        return view()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const int row : selectedRows()) {
            for (int column = 0; column < columnCount(); ++column) cells.append(cell(row, column));
        }
        return cells;
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        QList<int> rows;
        if (view()->selectionModel() == nullptr) return rows;
        for (const QModelIndex& index : view()->selectionModel()->selectedRows()) {
            rows.append(index.row());
        }
        return rows;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        return view()->selectionModel() != nullptr &&
               view()->selectionModel()->isRowSelected(row, QModelIndex());
    }
    bool selectRow(int row) override {
        if (view()->selectionModel() == nullptr) return false;
        view()->selectionModel()->select(view()->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override {
        if (view()->selectionModel() == nullptr) return false;
        view()->selectionModel()->select(view()->model()->index(row, 0),
                                         QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return true;
    }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { forget_cells(); }

    QAccessibleInterface* cell(int row, int column) const {
        const quint64 key = (static_cast<quint64>(static_cast<quint32>(row + 1)) << 32) |
                            static_cast<quint32>(column);
        const auto found = cells_.constFind(key);
        if (found != cells_.constEnd()) return QAccessible::accessibleInterface(*found);
        auto* made = new CellAccessible(view(), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

private:
    QTableView* view() const { return static_cast<QTableView*>(widget()); }

    void forget_cells() {
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    mutable QHash<quint64, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
    auto* list = static_cast<ListAccessible*>(parent());
    if (list == nullptr || row_ < 0) return {};
    return {list->cell(-1, column_)};
}

}  // namespace

int list_child_number(int row, int column, int columns) {
    return (row + 1) * columns + column;
}

QAccessibleInterface* needs_fix_list_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("velmora::NeedsFixList") && object != nullptr) {
        return new ListAccessible(static_cast<QTableView*>(object));
    }
    return nullptr;
}

}  // namespace velmora
