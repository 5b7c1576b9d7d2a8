#include "names/system_error_text.h"
#include "passes/pass_events.h"
#include "passes/pass_steps.h"

#include <initializer_list>
#include <string_view>

namespace velmora {

namespace {

// The parts one after the other, in a string made once at its size: the
// line of each renamed entry is built this way.
std::u32string joined(std::initializer_list<std::u32string_view> parts) {
    std::size_t size = 0;
    for (const std::u32string_view part : parts) size += part.size();
    std::u32string text;
    text.reserve(size);
    for (const std::u32string_view part : parts) text += part;
    return text;
}

std::u32string not_restored(const Why& why) {
    return U"; " + quote_path(why.name) + U" is not restored";
}

}  // namespace

LogTag LogLine::tag() const {
    switch (kind) {
        case Kind::renamed:
        case Kind::restored:
            return LogTag::success;
        case Kind::error:
        case Kind::sanitize_error:
        case Kind::preview_error:
        case Kind::journal_unwritable:
        case Kind::journal_undo_unnoted:
        case Kind::journal_problem:
            return LogTag::error;
        case Kind::stopped:
        case Kind::stopped_listing:
        case Kind::stopped_tree:
        case Kind::renamed_summary:
        case Kind::restored_summary:
            return LogTag::summary;
        case Kind::not_entered:
        case Kind::left_out:
        case Kind::undone_already:
        case Kind::journals_pruned:
        case Kind::cut_short:
        case Kind::still_refused:
            return LogTag::note;
    }
    return LogTag::none;
}

bool LogLine::is_entry_outcome() const {
    switch (kind) {
        case Kind::renamed:
        case Kind::error:
        case Kind::sanitize_error:
        case Kind::preview_error:
            return true;
        case Kind::restored:
        case Kind::not_entered:
        case Kind::stopped:
        case Kind::stopped_listing:
        case Kind::stopped_tree:
        case Kind::left_out:
        case Kind::renamed_summary:
        case Kind::restored_summary:
        case Kind::undone_already:
        case Kind::journal_unwritable:
        case Kind::journal_undo_unnoted:
        case Kind::journal_problem:
        case Kind::journals_pruned:
        case Kind::cut_short:
        case Kind::still_refused:
            return false;
    }
    return false;
}

std::u32string english_text(const Why& why) {
    using Reason = Why::Reason;
    switch (why.reason) {
        case Reason::system_error:
            if (why.other.empty()) return system_error_text(why.error, why.path);
            return system_error_text(why.error, why.path, why.other);
        case Reason::null_byte_in_folder:
            return U"embedded null byte";
        case Reason::slash_in_clean_name:
            return U"clean name " + quote_path(why.name) + U" contains '/'";
        case Reason::no_free_name:
            return U"no free name among the first " + decimal(why.count) + U" candidates for " +
                   quote_path(why.name);
        case Reason::name_too_long:
            return U"new name " + quote_path(why.name) + U" would be " + decimal(why.count) +
                   U" bytes long; this file system takes at most " + decimal(why.limit);
        case Reason::rules_failed:
            return why.name;
        case Reason::mount_point:
            return U"a mount point: the walk stays on one mount";
        case Reason::holds_itself:
            return U"the same folder as one that holds it";
        case Reason::gone:
            return U"no longer there under this name";
        case Reason::not_the_folder_found:
            return U"not entered: it is no longer the folder the walk found";
        case Reason::moved_out:
            return U"moved out of its place in the tree while the walk was in it; nothing more is "
                   U"done in it";
        case Reason::walk_gave_up:
            return (why.error != 0 ? system_error_text(why.error, why.path)
                                   : U"moved or replaced while the walk ran") +
                   U"; nothing more is done in it or in the folders that hold it";
        case Reason::another_entry:
            return U"another entry has this name now" + not_restored(why);
        case Reason::not_confirmed:
            return U"it could not be confirmed as the entry renamed" + not_restored(why);
        case Reason::cannot_tell:
            return U"cannot tell it from an entry created since the renames" + not_restored(why);
        case Reason::created_since:
            return U"an entry created since the renames has this name now" + not_restored(why);
        case Reason::changed_since:
            return U"it changed since the renames and may be another entry" + not_restored(why);
        case Reason::old_name_taken:
            return U"the old name " + quote_path(why.name) + U" is taken now";
        case Reason::folder_replaced:
            return U"the folder was moved or replaced since the renames; its renames are not "
                   U"undone";
        case Reason::top_folder_replaced:
            return U"The folder was moved or replaced since the renames; nothing was renamed back.";
        case Reason::pass_running:
            return U"a rename pass or an undo is running in this folder; try again once it has "
                   U"ended";
        case Reason::journal_unreadable:
            return U"The rename journal cannot be read (" + system_error_text(why.error, why.path) +
                   U").";
        case Reason::journal_not_regular:
            return U"The rename journal " + quote_path(why.path) + U" is not a regular file.";
        case Reason::journal_bad_line:
            return U"The rename journal " + quote_path(why.path) + U" cannot be read at line " +
                   decimal(why.count) + U".";
    }
    return {};
}

std::u32string english_journal_line(const Why& why, std::u32string_view consequence) {
    return joined(
        {U"The rename journal cannot be written (", english_text(why), U"); ", consequence, U"."});
}

std::u32string english_text(const LogLine& line) {
    switch (line.kind) {
        case LogLine::Kind::renamed:
            return joined({U"Renamed: ", line.name, U"  \u2192  ", line.other});
        case LogLine::Kind::restored:
            return joined({U"Restored: ", line.name, U"  \u2192  ", line.other});
        case LogLine::Kind::error:
            return joined({U"ERROR: ", line.name, U" (", english_text(line.why), U")"});
        case LogLine::Kind::sanitize_error:
            return joined({U"SANITIZE ERROR: ", line.name, U" (", english_text(line.why), U")"});
        case LogLine::Kind::preview_error:
            return joined({U"PREVIEW ERROR on ", line.name, U": ", english_text(line.why)});
        case LogLine::Kind::not_entered:
            return joined({U"Not entered: ", line.name, U" (", english_text(line.why), U")"});
        case LogLine::Kind::stopped:
            return U"Stopped after " + grouped(line.count) + U" of " + grouped(line.total) +
                   U" entries.";
        case LogLine::Kind::stopped_listing:
            return U"Stopped while listing the folder, after " + grouped(line.count) + U" entries.";
        case LogLine::Kind::stopped_tree:
            return U"Stopped after " + grouped(line.count) + U" entries.";
        case LogLine::Kind::left_out:
            return U"Left out: " + grouped(line.count) +
                   (line.count == 1 ? U" entry" : U" entries");
        case LogLine::Kind::renamed_summary:
            // With a note when the journal failed: its own line may be far up.
            return U"--- " + decimal(line.count) + U" Files Renamed. Errors: " +
                   decimal(line.total) + U" ---" +
                   (line.undo_lost ? U" (undo will not outlive the window)" : U"");
        case LogLine::Kind::restored_summary:
            return U"--- " + decimal(line.count) + U" Files Restored. Errors: " +
                   decimal(line.total) + U" ---";
        case LogLine::Kind::undone_already:
            return U"This rename pass was undone already.";
        case LogLine::Kind::journal_unwritable:
            return english_journal_line(line.why, journal_undo_in_window);
        case LogLine::Kind::journal_undo_unnoted:
            return joined({U"The rename journal cannot note this undo (", english_text(line.why),
                           U"); the pass may be offered for undo again."});
        case LogLine::Kind::journal_problem:
            return english_text(line.why);
        case LogLine::Kind::journals_pruned:
            return U"Old rename journals removed: " + decimal(line.count) +
                   U". The journal keeps the newest pass of each folder and the 50 newest of the "
                   U"last 30 days.";
        case LogLine::Kind::cut_short:
            return U"This rename pass was cut short; the renames its journal kept are undone.";
        case LogLine::Kind::still_refused:
            return joined({U"WARNING: ", line.name, U": the destination still refuses it"});
    }
    return {};
}

std::u32string english_title(const PassBox& box) {
    switch (box.kind) {
        case PassBox::Kind::no_folder:
            return U"No folder";
        case PassBox::Kind::cannot_read_folder:
        case PassBox::Kind::cannot_undo:
            return U"Error";
    }
    return {};
}

std::u32string english_text(const PassBox& box) {
    switch (box.kind) {
        case PassBox::Kind::no_folder:
            return U"Please select a folder first.";
        case PassBox::Kind::cannot_read_folder:
            return joined(
                {U"Cannot read directory:\n", box.folder, U"\n\n", english_text(box.why)});
        case PassBox::Kind::cannot_undo:
            return joined(
                {U"Cannot undo the renames in:\n", box.folder, U"\n\n", english_text(box.why)});
    }
    return {};
}

}  // namespace velmora
