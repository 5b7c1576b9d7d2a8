#pragma once

#include "names/destination_reasons.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// `note` is for lines that report no outcome of their own, such as how many
// entries the user left out.
enum class LogTag { none, success, error, summary, note };

// Why a pass could not do something, as data: each front end words it (the
// window in the user's language, the command line and JSON in English).
// Names and paths are as the pass knows them, never quoted or filtered.
struct Why {
    enum class Reason {
        system_error,          // a call failed: `error` on `path`, a rename's target `other`
        null_byte_in_folder,   // the folder's text holds a null byte
        slash_in_clean_name,   // `name`: the clean name
        no_free_name,          // `name`: the clean name; `count`: the candidates tried
        name_too_long,         // `name`: the new name; `count`: its bytes; `limit`: the most taken
        rules_failed,          // `name`: what the cleaning rules raised, in their own words
        mount_point,           // a folder the walk does not enter: another mount
        holds_itself,          // the same folder as one that holds it
        gone,                  // no longer there under its name
        not_the_folder_found,  // not entered: no longer the folder the walk found
        walk_gave_up,          // `error` on `path`, or 0: moved or replaced while the walk ran
        moved_out,             // moved out of its place in the tree while the walk was in it
        another_entry,         // undo: another entry has the new name; `name`: the old name
        not_confirmed,         // undo: never confirmed as the entry renamed; `name`: the old name
        cannot_tell,           // undo: not told from an entry made since; `name`: the old name
        created_since,         // undo: an entry made since has the name; `name`: the old name
        changed_since,         // undo: the entry changed since; `name`: the old name
        old_name_taken,        // undo: `name`, the old name, is taken now
        folder_replaced,       // undo: a sub-folder was moved or replaced since the renames
        top_folder_replaced,   // undo: the pass's folder was moved or replaced since the renames
        pass_running,          // undo: a rename pass or an undo runs in the folder now
        journal_unreadable,    // a journal cannot be read: `error` on `path`
        journal_not_regular,   // the journal `path` is not a regular file
        journal_bad_line,      // the journal `path` cannot be read at line `count`
    };
    Reason reason = Reason::system_error;
    int error = 0;
    std::u32string path{};
    std::u32string other{};
    std::u32string name{};
    std::uint64_t count = 0;
    std::uint64_t limit = 0;
};

// A line of the rename log as a pass means it, so that each front end words
// it. `name` is the entry's path from the folder the pass was given (its name
// there, "sub/dir/name" below it), or that folder's own text when the line is
// about the folder itself.
struct LogLine {
    enum class Kind {
        renamed,               // Renamed: NAME  →  OTHER
        restored,              // Restored: NAME  →  OTHER
        error,                 // ERROR: NAME (WHY)
        sanitize_error,        // SANITIZE ERROR: NAME (WHY)
        preview_error,         // PREVIEW ERROR on NAME: WHY
        not_entered,           // Not entered: NAME (WHY)
        stopped,               // Stopped after COUNT of TOTAL entries.
        stopped_listing,       // Stopped while listing the folder, after COUNT entries.
        stopped_tree,          // Stopped after COUNT entries.
        left_out,              // Left out: COUNT entries
        renamed_summary,       // --- COUNT Files Renamed. Errors: TOTAL ---
        restored_summary,      // --- COUNT Files Restored. Errors: TOTAL ---
        undone_already,        // This rename pass was undone already.
        journal_unwritable,    // the journal cannot be written (WHY); what that means for undo
        journal_undo_unnoted,  // the journal cannot note this undo (WHY)
        journal_problem,       // WHY: a journal that cannot be read
        journals_pruned,       // Old rename journals removed: COUNT. …
        cut_short,             // This rename pass was cut short; …
        still_refused,         // NAME, which the destination will still refuse: REASONS
    };

    Kind kind = Kind::renamed;
    std::u32string name{};
    std::u32string other{};
    Why why{};
    std::uint64_t count = 0;
    std::uint64_t total = 0;
    bool folder_itself = false;  // `name` is the text of the folder the pass was given
    // renamed_summary: the journal could not be written, so undo lasts only
    // as long as the window.
    bool undo_lost = false;
    DestinationReasons reasons{};  // still_refused: each shown, none fixed
    // An error of the list refresh after a pass, which its summary does not count.
    bool not_counted = false;

    // The tag that colours the line.
    LogTag tag() const;
    // Whether the line tells one entry's outcome: a rename or a failure.
    bool is_entry_outcome() const;
};

// A message box a pass shows; it asks nothing back.
struct PassBox {
    enum class Kind {
        no_folder,           // warning: the request names no folder
        cannot_read_folder,  // error: FOLDER cannot be listed, WHY
        cannot_undo,         // error: the renames in FOLDER cannot be undone, WHY
    };
    Kind kind = Kind::no_folder;
    std::u32string folder{};
    Why why{};
};

// What each is in English, as the command line and the tests show it.
std::u32string english_text(const Why& why);
std::u32string english_text(const LogLine& line);
std::u32string english_title(const PassBox& box);
std::u32string english_text(const PassBox& box);

// The end of the English line of a journal that cannot be written, as the
// window and the command line each tell what it means for undo.
inline constexpr std::u32string_view journal_undo_in_window =
    U"undo of this pass will not outlive the window";
inline constexpr std::u32string_view journal_undo_on_command_line =
    U"this pass cannot be undone with --undo";
std::u32string english_journal_line(const Why& why, std::u32string_view consequence);

}  // namespace velmora
