#include "window/bottom_bar.h"

#include "window/readable_colours.h"
#include "window/status_line.h"

#include <QBoxLayout>
#include <QPushButton>

#include <limits>

namespace velmora {

namespace {

constexpr int frame_padding = 10;
constexpr int widget_gap = 5;

void add_with_gaps(QBoxLayout* layout, QWidget* widget) {
    layout->addSpacing(widget_gap);
    layout->addWidget(widget);
    layout->addSpacing(widget_gap);
}

}  // namespace

QPushButton* make_button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(object_name));
    // Enter presses a focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

BottomBar::BottomBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("status_frame"));
    buttons_ = {make_button(tr("&Preview"), "preview_button", this),
                make_button(tr("&Apply Rename"), "apply_rename_button", this),
                make_button(tr("&Undo Rename"), "undo_button", this),
                make_button(tr("C&lear"), "clear_button", this),
                make_button(tr("C&opy All Log"), "copy_all_log_button", this)};
    undo_button()->setEnabled(false);
    preview_button()->setAccessibleName(tr("Preview"));
    apply_rename_button()->setAccessibleName(tr("Apply Rename"));
    undo_button()->setAccessibleName(tr("Undo Rename"));
    undo_button()->setAccessibleDescription(
        tr("Renames back what the last rename pass renamed, in its folder"));
    clear_button()->setAccessibleName(tr("Clear"));
    copy_all_log_button()->setAccessibleName(tr("Copy All Log"));
    setAccessibleName(tr("Actions and status"));

    status_line_ = new StatusLine(this);
    // A longer text may no longer fit beside the buttons.
    connect(status_line_, &StatusLine::text_changed, this, [this] { arrange(width_); });

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(frame_padding, frame_padding, frame_padding, frame_padding);
    rows->setSpacing(2 * widget_gap);
    arrange(std::numeric_limits<int>::max());
    // The bottom bar keeps its height; only the paned area shrinks.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void BottomBar::arrange(int width) {
    width_ = width;
    const auto row_width = [](auto first, auto last) {
        int sum = 2 * frame_padding;
        for (auto it = first; it != last; ++it) sum += (*it)->sizeHint().width() + 2 * widget_gap;
        return sum;
    };
    const int all_buttons = row_width(buttons_.begin(), buttons_.end());
    // One row as long as everything fits; then the status line goes below
    // the buttons; then the buttons take two rows.
    int rows_wanted = 3;
    if (width >= all_buttons + status_line_->sizeHint().width()) {
        rows_wanted = 1;
    } else if (width >= all_buttons) {
        rows_wanted = 2;
    }
    if (rows_wanted == rows_) return;
    rows_ = rows_wanted;

    auto* rows = static_cast<QVBoxLayout*>(layout());
    while (QLayoutItem* row = rows->takeAt(0)) {
        if (QLayout* inner = row->layout()) {
            while (QLayoutItem* item = inner->takeAt(0)) delete item;  // not the widget
        }
        delete row;
    }
    const auto new_row = [rows] {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        rows->addLayout(row);
        return row;
    };
    QHBoxLayout* row = new_row();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Clear and Copy All Log, the log's own buttons, go on together.
        if (rows_wanted == 3 && i == 3) {
            row->addStretch(1);
            row = new_row();
        }
        add_with_gaps(row, buttons_[i]);
    }
    if (rows_wanted > 1) {
        row->addStretch(1);
        row = new_row();
    }
    // The status line takes the rest of its row, its text at the right end.
    row->addWidget(status_line_, 1);
    emit rearranged();
}

void BottomBar::show_stop(QPushButton* button) {
    stop_button_ = button;
    stop_button_text_ = button->text();
    stop_button_name_ = button->accessibleName();
    button->setMinimumWidth(button->width());
    button->setText(tr("S&top"));
    button->setAccessibleName(tr("Stop"));
}

void BottomBar::hide_stop() {
    if (stop_button_ == nullptr) return;
    stop_button_->setText(stop_button_text_);
    stop_button_->setAccessibleName(stop_button_name_);
    stop_button_->setMinimumWidth(0);
    stop_button_ = nullptr;
}

void BottomBar::follow_palette(const QPalette& window_palette) {
    status_line_->follow_palette(window_palette);
    const QString style = classic_button_style(window_palette);
    clear_button()->setStyleSheet(style);
    copy_all_log_button()->setStyleSheet(style);
}

}  // namespace velmora
