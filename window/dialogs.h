#pragma once

#include <QString>

#include <string>

namespace velmora {

// The window's modal message boxes and its directory chooser. Tests hand in
// doubles so that nothing ever blocks on a modal dialog.
class Dialogs {
public:
    enum class Box { error, warning, information };

    virtual ~Dialogs() = default;
    // Texts as the user reads them, already in the user's language.
    virtual void show_box(Box kind, const QString& title, const QString& message) = 0;
    // Returns the chosen folder, or an empty text when the user cancels.
    virtual std::u32string choose_directory() = 0;
};

}  // namespace velmora
