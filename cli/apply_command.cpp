#include "cli/commands.h"

#include "cli/destination_words.h"
#include "cli/entry_arguments.h"
#include "cli/folder_walk.h"
#include "names/entry_name.h"
#include "names/name_parts.h"

#include <unordered_set>
#include "passes/pass_steps.h"
#include "passes/rename_journal.h"

namespace velmora {

namespace {

// Where the entries of a pass are going, what narrows its cleaning to the
// entries named, and the warnings kept for after its renames.
struct Destined {
    const DestinationSetting& setting;
    std::u32string destination_folder;
    std::function<CleanName(CleanName)> narrow;
    // How warnings name entries: as lines, and in records.
    std::u32string shown_prefix;
    std::u32string recorded_prefix;
    const std::vector<std::string>* warned = nullptr;
    bool recursive = false;
    MeasuredFolders measured;
    std::vector<PendingWarning> warnings;
};

// The rename pass on each folder a walk hands over, with the destination's
// fixes, each rename recorded in `record`.
PathVisitor renaming(Destined& destined, RenameRecord& record, ApplyTally& tally,
                     Outcome& outcome) {
    return [&destined, &record, &tally, &outcome](const PassRequest& request, PassSink& sink,
                                                  WalkedFolder& walked) {
        DestinationFolder destination(destined.setting.choice, destined.destination_folder,
                                      walked.relative_folder(), walked.names(), &walked.folder(),
                                      destined.recursive ? &destined.measured : nullptr);
        const CleanName clean_name =
            destined.narrow(destination.clean_name(clean_name_for(destined.setting.choice)));
        // The rename pass works on the handle the walk opened, with its listing.
        const RenameCounts counts =
            rename_walked_folder(request, sink, walked, clean_name, &record);
        tally.renamed += counts.renamed;
        tally.errors += counts.errors;
        if (counts.errors > 0) outcome.errors = true;
        destination.measured_done();
        const std::u32string shown = destined.shown_prefix + walked.relative_folder();
        const std::u32string recorded = destined.recorded_prefix + walked.relative_folder();
        std::unordered_set<std::string_view> warned_names;
        if (destined.warned != nullptr) {
            warned_names.insert(destined.warned->begin(), destined.warned->end());
        }
        add_refusal_warnings(
            destination, destined.setting.choice.destination, shown,
            [&](std::u32string_view name) {
                return encode_entry_name(recorded + std::u32string(name));
            },
            destined.warned != nullptr ? &warned_names : nullptr, false, destined.warnings);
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
                const std::string& path, bool recursive, const DestinationSetting& destination,
                ApplyTally& tally, Outcome& outcome) {
    Destined destined{destination,
                      destination_folder_of(destination, own_folder_name(path)),
                      [](CleanName clean) { return clean; },
                      U"",
                      join_path(decode_entry_name(path), U""),
                      nullptr,
                      recursive,
                      {},
                      {}};
    {
        JournalledPass pass(terminal, file_system, path);
        add_walk_failures(walk_path(terminal, file_system, stop, path, recursive,
                                    renaming(destined, pass.record(), tally, outcome)),
                          tally, outcome);
    }
    show_warnings(terminal, destined.warnings, outcome);
}

void apply_entries(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                   const NamedEntries& entries, const DestinationSetting& destination,
                   ApplyTally& tally, Outcome& outcome) {
    const std::u32string prefix = decode_entry_name(entries.given_prefix);
    Destined destined{
        destination,
        destination_folder_of(destination, own_folder_name(entries.folder)),
        [&](CleanName clean) { return only_entries(entries.names, std::move(clean)); },
        prefix,
        prefix,
        &entries.names,
        false,
        {},
        {}};
    {
        JournalledPass pass(terminal, file_system, entries.folder);
        add_walk_failures(walk_named_entries(terminal, file_system, stop, entries,
                                             renaming(destined, pass.record(), tally, outcome)),
                          tally, outcome);
    }
    show_warnings(terminal, destined.warnings, outcome);
}

}  // namespace velmora
