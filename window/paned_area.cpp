#include "window/paned_area.h"

#include "window/log_view.h"
#include "window/needs_fix_list.h"
#include "window/needs_fix_model.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace velmora {

PanedArea::PanedArea(NeedsFixModel* model, QWidget* parent) : QSplitter(Qt::Vertical, parent) {
    setObjectName(QStringLiteral("paned"));
    setAccessibleName(tr("Entries and log"));
    create_preview_pane(model);
    create_log_pane();
}

void PanedArea::create_preview_pane(NeedsFixModel* model) {
    preview_frame_ = new QFrame(this);
    preview_frame_->setObjectName(QStringLiteral("preview_frame"));
    preview_frame_->setAccessibleName(tr("Entries that need a fix"));

    file_list_ = new NeedsFixList(model, preview_frame_);
    file_list_->setObjectName(QStringLiteral("file_list"));
    file_list_->setAccessibleName(tr("Filenames Requiring Sanitization"));
    file_list_->setAccessibleDescription(
        tr("Entries of the selected folder whose names need a fix"));
    // The columns share the list's width; a column the user widens past it
    // leaves the others within reach of a scroll bar.
    file_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    scrollbar1_ = new QScrollBar(Qt::Vertical, preview_frame_);
    scrollbar1_->setObjectName(QStringLiteral("scrollbar1"));
    file_list_->setVerticalScrollBar(scrollbar1_);
    file_list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    list_note_ = new QLabel(preview_frame_);
    list_note_->setObjectName(QStringLiteral("list_note"));
    list_note_->setWordWrap(true);
    list_note_->hide();

    auto* layout = new QVBoxLayout(preview_frame_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_note_);
    layout->addWidget(file_list_, 1);

    addWidget(preview_frame_);
    setStretchFactor(0, 1);
}

void PanedArea::create_log_pane() {
    log_frame_ = new QGroupBox(tr("Rename Log"), this);
    log_frame_->setObjectName(QStringLiteral("log_frame"));
    log_frame_->setAccessibleName(tr("Rename Log"));

    log_text_ = new LogView(log_frame_);
    log_text_->setObjectName(QStringLiteral("log_text"));
    log_text_->setAccessibleName(tr("Rename Log"));
    log_text_->setAccessibleDescription(
        tr("One line per renamed entry or error, then a summary; read-only"));

    scrollbar2_ = new QScrollBar(Qt::Vertical, log_frame_);
    scrollbar2_->setObjectName(QStringLiteral("scrollbar2"));
    log_text_->setVerticalScrollBar(scrollbar2_);
    log_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QHBoxLayout(log_frame_);
    layout->addWidget(log_text_);
    addWidget(log_frame_);
    setStretchFactor(1, 1);
}

void PanedArea::show_list_note(const QString& text) {
    list_note_->setText(text);
    list_note_->setAccessibleName(text);
    list_note_->setVisible(!text.isEmpty());
}

void PanedArea::resizeEvent(QResizeEvent* event) {
    // QSplitter would share in proportion to the panes' heights; the panes have
    // equal weight, so each gains or loses the same amount.
    const int change = event->size().height() - event->oldSize().height();
    QList<int> heights = sizes();
    if (event->oldSize().height() > 0 && change != 0 && heights.size() == 2) {
        const int total = heights[0] + heights[1] + change;
        heights[0] = std::clamp(heights[0] + change / 2, 0, std::max(total, 0));
        heights[1] = std::max(total - heights[0], 0);
        setSizes(heights);
    }
    QSplitter::resizeEvent(event);
}

}  // namespace velmora
