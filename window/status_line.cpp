#include "window/status_line.h"

#include "window/readable_colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QLocale>

namespace velmora {

namespace {

// The status line as a status bar, which a screen reader reads on request
// ("read the status bar"), named by the text it shows.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent), status_(tr("Idle")) {
    // Named before it has text: setting the text may already ask for its
    // accessible interface, which is then kept.
    setObjectName(QStringLiteral("status_label"));
    setText(status_);
    setTextFormat(Qt::PlainText);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(12);
    font.setBold(true);
    setFont(font);
    // A long status gives way before the buttons do on a narrow screen.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The status line is read by its text, which changes as passes run.
    setAccessibleDescription(tr("Status"));
}

void StatusLine::set_status(const QString& text) {
    status_ = text;
    refused_ = false;
    if (!progress_shown_) show_text(status_);
}

void StatusLine::set_refused_status(const QString& text) {
    set_status(text);
    refused_ = true;
    follow_look();
}

void StatusLine::show_progress(const QString& text) {
    progress_shown_ = true;
    if (this->text() != text) show_text(text);
}

void StatusLine::show_status() {
    progress_shown_ = false;
    show_text(status_);
}

void StatusLine::show_text(const QString& text) {
    setText(text);
    follow_look();
    emit text_changed();
}

void StatusLine::follow_palette(const QPalette& window_palette) {
    window_palette_ = window_palette;
    follow_look();
}

void StatusLine::follow_look() {
    const WindowColours colours = window_colours(window_palette_);
    const QColor colour = refused_ && !progress_shown_ ? colours.refused : colours.status;
    if (palette().color(QPalette::WindowText) == colour) return;
    QPalette shade = palette();
    shade.setColor(QPalette::WindowText, colour);
    setPalette(shade);
}

QString progress_words(const PassProgress& progress) {
    const QLocale numbers;
    const QString done = numbers.toString(static_cast<qulonglong>(progress.done));
    const QString total = numbers.toString(static_cast<qulonglong>(progress.total));
    using Stage = PassProgress::Stage;
    // A tree's size is known only at its end: its passes report no total.
    if (progress.total == 0) {
        switch (progress.stage) {
            case Stage::listing:
            case Stage::scanning:
                return StatusLine::tr("Scanning… %1 entries").arg(done);
            case Stage::renaming:
                return StatusLine::tr("Renaming… %1 entries").arg(done);
            case Stage::restoring:
                return StatusLine::tr("Restoring… %1 entries").arg(done);
        }
    }
    switch (progress.stage) {
        case Stage::listing:
            return StatusLine::tr("Scanning… %1 entries").arg(done);
        case Stage::scanning:
            return StatusLine::tr("Scanning… %1 of %2 entries").arg(done, total);
        case Stage::renaming:
            return StatusLine::tr("Renaming… %1 of %2").arg(done, total);
        case Stage::restoring:
            return StatusLine::tr("Restoring… %1 of %2").arg(done, total);
    }
    return {};
}

QAccessibleInterface* status_line_accessible(StatusLine* line) {
    return new StatusLineAccessible(line);
}

}  // namespace velmora
