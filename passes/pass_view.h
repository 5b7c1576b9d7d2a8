#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// `note` is for lines that report no outcome of their own, such as how many
// entries the user left out.
enum class LogTag { none, success, error, summary, note };

// One row of the needs-fix list: an entry whose name needs a fix, with what a
// rename pass would do with it right now. Which rules change the name follows
// from the name itself and is worked out only where it is shown.
struct NeedsFixRow {
    enum class Kind {
        entry,       // an entry whose name needs a fix
        unreadable,  // its name could not be cleaned; `failure` says why
        all_ok,      // the one row of a folder where nothing needs a fix
    };
    Kind kind = Kind::entry;
    std::string name;            // the entry's exact bytes
    std::u32string new_name;     // the name a rename pass would give it; empty when it would not
    std::u32string failure;      // why the pass would not rename it, or why it is unreadable
    std::uint64_t number = 0;    // of the numbered name chosen, 0 for the clean name itself
    bool taken_by_case = false;  // the clean name is taken only by a name differing in case
};

// What the passes read from and write to the main window. The window applies
// the display filter; the passes hand over entry names as they are.
class PassView {
public:
    virtual ~PassView() = default;

    virtual std::u32string directory_text() const = 0;
    virtual void set_directory_text(std::u32string_view text) = 0;

    virtual void clear_list() = 0;
    // Appends rows at the end of the needs-fix list in one batch. Takes the
    // rows over, so that each can be freed once shown.
    virtual void append_rows(std::vector<NeedsFixRow> rows) = 0;
    // A preview has ended: `count` entries need a fix.
    virtual void show_needing_fix(std::size_t count) = 0;

    virtual void clear_log() = 0;
    // Appends one line; never fails towards the caller.
    virtual void log_message(std::u32string_view message, LogTag tag = LogTag::none) = 0;

    virtual void set_status(std::u32string_view text) = 0;
};

// Modal message boxes and the directory chooser. Tests hand in doubles so
// that nothing ever blocks on a modal dialog.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual void show_error(std::u32string_view title, std::u32string_view message) = 0;
    virtual void show_warning(std::u32string_view title, std::u32string_view message) = 0;
    virtual void show_information(std::u32string_view title, std::u32string_view message) = 0;
    // Returns the chosen folder, or an empty text when the user cancels.
    virtual std::u32string choose_directory() = 0;
};

}  // namespace velmora
