#include "cli/commands.h"

#include "cli/folder_walk.h"
#include "cli/handed_folder.h"
#include "cli/terminal_pass_view.h"
#include "names/entry_name.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "passes/rename_journal.h"

#include <utility>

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
        EntryStatus top;
        const OpenedFolder opened = file_system.open_folder(path);
        if (!opened.folder || opened.folder->stat_entry(".", top) != 0) top = EntryStatus();
        record.start(decode_entry_name(path), top.identity, file_system_now(), &journal);
        record.keep_nothing();
    }
    const auto rename_folder = [&](WalkedFolder& walked) {
        TerminalView view(terminal, walked.path_text, walked.relative_folder);
        TerminalDialogs dialogs(terminal, walked.path_text);
        // The pass works on the handle the walk opened, with the walk's listing.
        HandedFileSystem handed(walked.folder, std::move(walked.names), std::move(walked.inodes),
                                walked.inodes_trusted);
        PassContext context{view, dialogs, handed};
        std::string relative = encode_entry_name(walked.relative_folder);
        if (!relative.empty()) relative.pop_back();  // its '/'
        apply_rename_in(context, record, relative);
        tally.renamed += view.renamed();
        tally.errors += view.errors();
        if (view.showed_error() || dialogs.showed_error()) outcome.errors = true;
    };
    if (const std::size_t failures =
            walk_folders(terminal, file_system, path, recursive, rename_folder)) {
        tally.errors += failures;
        outcome.errors = true;
    }
    record.end(file_system_now());
}

}  // namespace velmora
