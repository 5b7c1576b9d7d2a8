#include "cli/commands.h"

#include "cli/folder_walk.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/pass_steps.h"
#include "passes/rename_journal.h"

namespace velmora {

void apply_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
                bool recursive, ApplyTally& tally, Outcome& outcome) {
    // One journal for all the folders of PATH, so that --undo PATH undoes them
    // all; nothing of it is kept in memory, as nothing is undone in this run.
    RenameJournal journal(
        journal_directory(), [&terminal](std::u32string_view line) { terminal.print_error(line); },
        U"this pass cannot be undone with --undo");
    RenameRecord record;
    {
        // The folder as it is when the pass begins: --undo PATH finds it by this.
        // Taken before any listing, which every entry listed was born before.
        const FileTime started = file_system_now();
        EntryStatus top;
        const OpenedFolder opened = file_system.open_folder(path);
        if (!opened.folder || opened.folder->stat_entry(".", top) != 0) top = EntryStatus();
        record.start(decode_entry_name(path), top.identity, started, &journal);
        record.keep_nothing();
    }
    const auto rename_folder = [&](PassContext& context, WalkedFolder& walked) {
        // The rename pass works on the handle the walk opened, with its listing.
        const RenameCounts counts =
            rename_walked_folder(context, walked, sanitize_filename, nullptr, &record);
        tally.renamed += counts.renamed;
        tally.errors += counts.errors;
        if (counts.errors > 0) outcome.errors = true;
    };
    if (const std::size_t failures =
            walk_path(terminal, file_system, path, recursive, rename_folder)) {
        tally.errors += failures;
        outcome.errors = true;
    }
    record.end(file_system_now());
}

}  // namespace velmora
