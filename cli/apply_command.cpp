#include "cli/commands.h"

#include "cli/entry_arguments.h"
#include "cli/folder_walk.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/pass_steps.h"
#include "passes/rename_journal.h"

namespace velmora {

namespace {

// The rename pass with `clean_name` on each folder a walk hands over, each
// rename recorded in `record`.
PathVisitor renaming(const CleanName& clean_name, RenameRecord& record, ApplyTally& tally,
                     Outcome& outcome) {
    return [&clean_name, &record, &tally, &outcome](const PassRequest& request, PassSink& sink,
                                                    WalkedFolder& walked) {
        // The rename pass works on the handle the walk opened, with its listing.
        const RenameCounts counts =
            rename_walked_folder(request, sink, walked, clean_name, &record);
        tally.renamed += counts.renamed;
        tally.errors += counts.errors;
        if (counts.errors > 0) outcome.errors = true;
    };
}

// The failures a walk showed itself count as errors too.
void add_walk_failures(std::size_t failures, ApplyTally& tally, Outcome& outcome) {
    if (failures == 0) return;
    tally.errors += failures;
    outcome.errors = true;
}

// One journal for all the folders of a pass over `folder`, so that --undo
// on that folder undoes them all; nothing of it is kept in memory, as nothing
// is undone in this run.
class JournalledPass {
public:
    JournalledPass(Terminal& terminal, FileSystem& file_system, const std::string& folder)
        : journal_(journal_directory(), [&terminal](const LogLine& line) {
              // In the command line's words: what a journal that fails means for --undo.
              terminal.print_error(
                  line.kind == LogLine::Kind::journal_unwritable
                      ? english_journal_line(line.why, journal_undo_on_command_line)
                      : english_text(line));
          }) {
        // The folder as it is when the pass begins: --undo finds it by this.
        // Taken before any listing, which every entry listed was born before.
        const FileTime started = file_system_now();
        EntryStatus top;
        const OpenedFolder opened = file_system.open_folder(folder);
        if (!opened.folder || opened.folder->stat_entry(".", top) != 0) top = EntryStatus();
        record_.start(decode_entry_name(folder), top.identity, started, &journal_);
        record_.keep_nothing();
    }
    ~JournalledPass() { record_.end_once_change_steps_passed(); }
    JournalledPass(const JournalledPass&) = delete;
    JournalledPass& operator=(const JournalledPass&) = delete;

    RenameRecord& record() { return record_; }

private:
    RenameJournal journal_;
    RenameRecord record_;
};

}  // namespace

void apply_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                const std::string& path, bool recursive, ApplyTally& tally, Outcome& outcome) {
    JournalledPass pass(terminal, file_system, path);
    const CleanName clean_name = sanitize_filename;
    add_walk_failures(walk_path(terminal, file_system, stop, path, recursive,
                                renaming(clean_name, pass.record(), tally, outcome)),
                      tally, outcome);
}

void apply_entries(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                   const NamedEntries& entries, ApplyTally& tally, Outcome& outcome) {
    JournalledPass pass(terminal, file_system, entries.folder);
    const CleanName clean_name = only_entries(entries.names, sanitize_filename);
    add_walk_failures(walk_named_entries(terminal, file_system, stop, entries,
                                         renaming(clean_name, pass.record(), tally, outcome)),
                      tally, outcome);
}

}  // namespace velmora
