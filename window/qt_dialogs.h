#pragma once

#include "window/dialogs.h"

#include <QString>

#include <functional>

class QWidget;

namespace velmora {

// The real message boxes and directory chooser, modal over `parent`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void show_box(Box kind, const QString& title, const QString& message) override;
    std::u32string choose_directory() override;

    // Where the directory chooser opens; the working folder when not set.
    std::function<QString()> start_folder;

private:
    QWidget* parent_;
};

// Qt's own directory chooser, where the desktop offers none, remembers its
// history in a settings file of the toolkit. Points the toolkit's settings at
// a place where no file can be read or written, so that the program's one
// settings file is its own. Call once at start-up.
void keep_no_toolkit_settings();

}  // namespace velmora
