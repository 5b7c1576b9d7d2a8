#pragma once

#include "passes/pass_view.h"

class QWidget;

namespace velmora {

// The real message boxes and directory chooser, modal over `parent`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void show_error(std::u32string_view title, std::u32string_view message) override;
    void show_warning(std::u32string_view title, std::u32string_view message) override;
    void show_information(std::u32string_view title, std::u32string_view message) override;
    std::u32string choose_directory() override;

private:
    QWidget* parent_;
};

// The program keeps no settings, but Qt's directory chooser remembers its
// history in a settings file of the toolkit. Points the toolkit's settings at
// a place where no file can be read or written. Call once at start-up.
void keep_no_toolkit_settings();

}  // namespace velmora
