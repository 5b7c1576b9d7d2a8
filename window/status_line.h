#pragma once

#include "passes/pass_sink.h"

#include <QLabel>

class QAccessibleInterface;
#include <QString>

namespace velmora {

// The status line at the right end of the bottom bar: the status text in
// blue bold, or a running pass's progress over it. A screen reader reads it
// as a status bar, named by the text it shows.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The status, shown unless progress is shown over it.
    void set_status(const QString& text);
    // The same, in amber: entries would still be refused at the destination.
    void set_refused_status(const QString& text);
    const QString& status() const { return status_; }
    // Shows `text` over the status until show_status.
    void show_progress(const QString& text);
    void show_status();
    // Its colour readable on the window's palette, light or dark.
    void follow_palette(const QPalette& window_palette);

signals:
    // The text shown changed: it may no longer fit where it stands.
    void text_changed();

private:
    void show_text(const QString& text);

    void follow_look();

    QString status_;
    bool progress_shown_ = false;
    bool refused_ = false;
    QPalette window_palette_;
};

// Where a running pass is, in the user's language: "Renaming… 40 of 120".
QString progress_words(const PassProgress& progress);

// The status line as a screen reader meets it: a status bar.
QAccessibleInterface* status_line_accessible(StatusLine* line);

}  // namespace velmora
