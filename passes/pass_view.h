#pragma once

#include "names/destination_reasons.h"
#include "passes/needs_fix_rows.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// `note` is for lines that report no outcome of their own, such as how many
// entries the user left out.
enum class LogTag { none, success, error, summary, note };

// A line of the rename log as a pass means it, so that each view words it:
// the window in the user's language, the command line and the tests in
// English (english_text). Names are shown as they are; `detail` is an error
// text, in English like the system's own.
struct LogLine {
    enum class Kind {
        renamed,           // Renamed: NAME  →  OTHER
        restored,          // Restored: NAME  →  OTHER
        error,             // ERROR: NAME (DETAIL)
        sanitize_error,    // SANITIZE ERROR: NAME (DETAIL)
        preview_error,     // PREVIEW ERROR on NAME: DETAIL
        not_entered,       // Not entered: NAME (DETAIL)
        stopped,           // Stopped after COUNT of TOTAL entries.
        stopped_listing,   // Stopped while listing the folder, after COUNT entries.
        stopped_tree,      // Stopped after COUNT entries.
        left_out,          // Left out: COUNT entries
        renamed_summary,   // --- COUNT Files Renamed. Errors: TOTAL ---
        restored_summary,  // --- COUNT Files Restored. Errors: TOTAL ---
        note,              // DETAIL, as it is
        error_note,        // DETAIL, as it is, coloured as an error
        still_refused,     // NAME, which the destination will still refuse: REASONS
    };

    Kind kind = Kind::note;
    std::u32string name{};
    std::u32string other{};
    std::u32string detail{};
    std::uint64_t count = 0;
    std::uint64_t total = 0;
    DestinationReasons reasons{};  // still_refused: each shown, none fixed

    // The tag that colours the line.
    LogTag tag() const;
};

// The line in the log's English words.
std::u32string english_text(const LogLine& line);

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
    std::u32string_view reason;    // the errors: why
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
    // Then: `count` entries the destination will still refuse.
    virtual void show_still_refused(std::size_t /*count*/) {}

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

    virtual void show_error(std::u32string_view title, std::u32string_view message) = 0;
    virtual void show_warning(std::u32string_view title, std::u32string_view message) = 0;
    virtual void show_information(std::u32string_view title, std::u32string_view message) = 0;
    // Returns the chosen folder, or an empty text when the user cancels.
    virtual std::u32string choose_directory() = 0;
};

}  // namespace velmora
