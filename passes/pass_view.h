#pragma once

#include "passes/needs_fix_rows.h"
#include "passes/pass_events.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One entry's outcome in a pass, in parts, for a view that shows outcomes
// otherwise than as log lines (the command line's JSON).
struct EntryOutcome {
    enum class Kind { renamed, error, sanitize_error, preview_error };
    Kind kind = Kind::error;
    // The entry's path before the pass, relative to the folder the pass was
    // given: its name in that folder, "sub/dir/name" below it in a tree pass,
    // empty for that folder itself.
    std::u32string_view name;
    std::u32string_view new_name;  // renamed: the name it has now
    const Why* reason = nullptr;   // the errors: why
};

// What the passes read from and write to the main window. The window applies
// the display filter; the passes hand over entry names as they are.
class PassView {
public:
    virtual ~PassView() = default;

    virtual std::u32string directory_text() const = 0;
    virtual void set_directory_text(std::u32string_view text) = 0;

    virtual void clear_list() = 0;
    // Appends rows at the end of the needs-fix list in one batch, taking
    // them over whole.
    virtual void append_rows(NeedsFixRows rows) = 0;
    // A preview has ended: `count` entries need a fix.
    virtual void show_needing_fix(std::size_t count) = 0;

    virtual void clear_log() = 0;
    // Appends one line; never fails towards the caller.
    virtual void log_message(std::u32string_view message, LogTag tag = LogTag::none) = 0;
    // Appends one line the pass means; by default in English, as log_message.
    virtual void log_line(const LogLine& line);

    virtual void set_status(std::u32string_view text) = 0;
    // Shows a line the pass means (its summary) as the status; by default in
    // English, as set_status.
    virtual void set_status_line(const LogLine& line);

    // Told of each entry's outcome just before the log line that tells it.
    virtual void entry_outcome(const EntryOutcome&) {}
};

// Modal message boxes and the directory chooser. Tests hand in doubles so
// that nothing ever blocks on a modal dialog.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A box a pass shows.
    virtual void show_box(const PassBox& box) = 0;
    virtual void show_information(std::u32string_view title, std::u32string_view message) = 0;
    // Returns the chosen folder, or an empty text when the user cancels.
    virtual std::u32string choose_directory() = 0;
};

}  // namespace velmora
