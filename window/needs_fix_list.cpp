#include "window/needs_fix_list.h"

#include "window/needs_fix_list_accessible.h"
#include "window/needs_fix_model.h"
#include "window/readable_colours.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace velmora {

namespace {

// Some styles outline a check box in a shade of the window's background,
// which a dark palette hides: there the box gets an outline in the text's colour.
class VisibleCheckBoxes : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorItemViewItemCheck || !is_dark(option->palette)) return;
        QColor outline = option->palette.color(QPalette::Text);
        outline.setAlpha(170);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(outline);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

}  // namespace

NeedsFixList::NeedsFixList(NeedsFixModel* model, QWidget* parent)
    : QTableView(parent), model_(model) {
    static const bool accessible_installed = [] {
        QAccessible::installFactory(needs_fix_list_accessible);
        return true;
    }();
    (void)accessible_installed;
    setModel(model_);
    auto* style = new VisibleCheckBoxes;
    style->setParent(this);
    setStyle(style);
    // Rows as a list shows them: no grid, no row numbers, one line each, and
    // Tab leaves the list. Rows of one fixed height cost the view nothing to
    // lay out, however many a preview adds.
    setShowGrid(false);
    setWordWrap(false);
    // A long name keeps its beginning and its end, where the extension is.
    setTextElideMode(Qt::ElideMiddle);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fit_row_height();
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    QHeaderView* heading = horizontalHeader();
    heading->setDefaultAlignment(Qt::AlignCenter);
    heading->setHighlightSections(false);
    heading->setSectionsMovable(false);
    heading->setStretchLastSection(true);
    heading->setSectionResizeMode(QHeaderView::Interactive);
    heading->setSortIndicatorClearable(true);
    // The folder's own order until a heading is clicked.
    heading->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    heading->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(heading, &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& at) { show_check_menu(horizontalHeader()->mapToGlobal(at)); });

    // The last column takes what is left; the user sizes the others.
    connect(heading, &QHeaderView::sectionResized, this, [this](int section) {
        if (!sharing_widths_ && section != NeedsFixModel::Why) widths_chosen_ = true;
    });

    connect(model_, &QAbstractItemModel::rowsInserted, this, &NeedsFixList::span_all_ok_row);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &NeedsFixList::span_all_ok_row);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        clearSpans();
        spanned_row_ = -1;
        span_all_ok_row();
    });
}

void NeedsFixList::share_column_widths() {
    const int width = viewport()->width();
    if (width <= 0) return;
    sharing_widths_ = true;
    // «Why» is prose, which elides worse than a name: it keeps over a third.
    setColumnWidth(NeedsFixModel::NeedsFix, width * 7 / 20);
    setColumnWidth(NeedsFixModel::NewName, width * 3 / 10);
    sharing_widths_ = false;
}

void NeedsFixList::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // Shown first at one width and then made narrower, say by a screen
    // smaller than the window's first size, the list would keep «Why» out
    // of sight to the right.
    if (widths_shared_ && !widths_chosen_) share_column_widths();
}

void NeedsFixList::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (!widths_shared_) {
        widths_shared_ = true;
        share_column_widths();
    }
}

void NeedsFixList::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fit_row_height();
    }
}

void NeedsFixList::fit_row_height() {
    // As tall as a row with a check box and a line of text needs.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Ag");
    const int height =
        style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

void NeedsFixList::span_all_ok_row() {
    // Only the last row can be the one, and it stays last when sorted.
    const int row = model_->all_ok_row();
    if (row == spanned_row_) return;
    if (spanned_row_ >= 0) setSpan(spanned_row_, 0, 1, 1);
    if (row >= 0) setSpan(row, 0, 1, NeedsFixModel::column_count);
    spanned_row_ = row;
}

void NeedsFixList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        toggle_selected_rows();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// QTableView's own events number the cells as if the row numbers along the
// left counted as a column, shown or not, so a screen reader would read the
// cell next to the one meant, or the row below. These events name the cells
// by the numbers this list's accessible table gives them; the view's base
// class does the rest.
void NeedsFixList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (QAccessible::isActive() && current.isValid()) {
        tell_screen_reader(QAccessible::Focus, current);
    }
    QAbstractItemView::currentChanged(current, previous);
    viewport()->update();  // the mark spans the whole row
}

void NeedsFixList::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    if (QAccessible::isActive()) {
        // As the view does: the first cell of each change, without listing
        // every selected cell of a long list.
        if (!selected.isEmpty()) {
            tell_screen_reader(QAccessible::SelectionAdd, selected.first().topLeft());
        }
        if (!deselected.isEmpty()) {
            tell_screen_reader(QAccessible::SelectionRemove, deselected.first().topLeft());
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}

void NeedsFixList::tell_screen_reader(QAccessible::Event event, const QModelIndex& index) {
    QAccessibleEvent told(this, event);
    told.setChild(list_child_number(index.row(), index.column(), index.model()->columnCount()));
    QAccessible::updateAccessibility(&told);
}

void NeedsFixList::toggle_selected_rows() {
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.append(index.row());
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    if (rows.isEmpty() && current >= 0) rows.append(current);
    rows.removeIf([this](int row) { return !model_->is_entry(row); });
    if (rows.isEmpty()) return;
    // All follow the current row's box, or the first selected one's.
    const int leading =
        rows.contains(current) ? current : *std::min_element(rows.begin(), rows.end());
    model_->set_checked(rows, !model_->is_checked(leading));
}

void NeedsFixList::contextMenuEvent(QContextMenuEvent* event) {
    show_check_menu(event->globalPos());
    event->accept();
}

void NeedsFixList::show_check_menu(const QPoint& global_position) {
    QMenu menu(this);
    QAction* check_all = menu.addAction(tr("&Check All"));
    QAction* uncheck_all = menu.addAction(tr("&Uncheck All"));
    const bool has_entries = model_->rowCount() > 0 && model_->all_ok_row() != 0;
    check_all->setEnabled(has_entries);
    uncheck_all->setEnabled(has_entries);
    QAction* chosen = menu.exec(global_position);
    if (chosen == check_all) model_->set_all_checked(true);
    if (chosen == uncheck_all) model_->set_all_checked(false);
}

void NeedsFixList::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid()) return;
    // The style's own focus mark is a faint dotted line on most themes.
    const QRect row(0, rowViewportPosition(current.row()), viewport()->width(),
                    rowHeight(current.row()));
    const int width = std::max(2, fontMetrics().height() / 8);
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight).darker(130), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(row.adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
}

void NeedsFixList::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    viewport()->update();
}

void NeedsFixList::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

}  // namespace velmora
