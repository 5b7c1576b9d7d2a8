#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/destination_plan.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "passes/rename_journal.h"
#include "passes/rename_plan.h"
#include "passes/tree_walk.h"

#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Rows go over in small pieces whose memory is used again and again.
constexpr std::size_t row_batch = 1 << 10;

}  // namespace

void log_tree_stop(PassSink& sink, std::size_t done) {
    sink.report(LogLine{.kind = LogLine::Kind::stopped_tree, .count = done});
}

void preview_tree(const PassRequest& request, PassSink& sink, const CleanName& clean_name) {
    const std::u32string& folder = request.folder;
    if (folder.empty()) {
        return;
    }
    sink.report(ListCleared{});
    std::optional<ListedFolder> listed = list_folder(request, sink, folder);
    if (!listed) {
        return;
    }

    std::size_t needing_fix = 0;
    std::size_t still_refused = 0;
    std::size_t done = 0;
    NeedsFixRows rows;
    const std::u32string destination_folder = destination_folder_of(
        request.destination_setting(), own_folder_name(encode_entry_name(folder)));
    // The walk hands a folder over after all it holds: what lies below each
    // sub-folder is measured before its own name is planned.
    MeasuredFolders measured;
    const TreeWalkOutcome walk =
        walk_tree(request, sink, folder, std::move(*listed), [&](WalkedFolder& walked) {
            std::vector<std::string>& names = walked.names();
            // Each row names its entry by its path from the top folder.
            const std::string& relative_folder = walked.relative_folder_bytes();
            DestinationFolder destination(request.destination, destination_folder,
                                          walked.relative_folder(), names, &walked.folder(),
                                          &measured);
            RenamePlanner planner(
                names, destination.clean_name(clean_name),
                {.name_max_bytes = walked.folder().name_max_bytes(), .new_names = false});
            const bool leaving_out = !request.left_out.empty();
            for (std::size_t index = 0; index < names.size(); ++index) {
                if (walked.stop_requested()) break;
                // Left out by its path from the top folder, as the rename pass asks.
                PlannedRename* planned =
                    leaving_out && request.left_out.contains(relative_folder + names[index])
                        ? planner.leave_out(index)
                        : planner.plan(index);
                ++done;
                walked.entry_done(PassProgress::Stage::scanning);
                std::optional<DestinationReasons> reasons =
                    destination_row_reasons(destination, names[index], planned);
                if (!reasons) continue;
                if (!planned) {
                    // Refused, with nothing to rename.
                    rows.add(NeedsFixRow::Kind::entry, relative_folder + names[index], {}, 0, false,
                             std::nullopt, std::move(*reasons), false);
                    ++still_refused;
                } else if (add_row(sink, rows, relative_folder + names[index], *planned,
                                   planner.new_name_bytes(), std::move(*reasons))) {
                    ++needing_fix;
                }
                if (rows.size() == row_batch) {
                    sink.report(std::move(rows));
                    rows.clear();
                }
            }
            destination.measured_done();
        });
    if (walk.stopped) {
        log_tree_stop(sink, done);
    } else if (needing_fix == 0 && still_refused == 0) {
        rows.add(NeedsFixRow::Kind::all_ok, {});
    }
    sink.report(std::move(rows));
    if (!walk.stopped) sink.report(PreviewEnded{needing_fix, still_refused});
}

void apply_rename(const PassRequest& request, PassSink& sink, const CleanName& clean_name,
                  RenameRecord* record) {
    const std::u32string& folder = request.folder;
    if (folder.empty()) {
        sink.report(PassBox{.kind = PassBox::Kind::no_folder});
        return;
    }
    sink.report(LogCleared{});
    // Taken before the first listing, which every entry listed was born
    // before; only for a record, as it may wait a few milliseconds.
    const FileTime started = record != nullptr ? file_system_now() : 0;
    // Each folder is listed once, before its first rename, so entries this
    // pass creates are not visited again.
    std::optional<ListedFolder> listed = list_folder(request, sink, folder);
    if (!listed) {
        return;
    }
    // Read once: the top folder's renames are recorded under it too.
    const EntryStatus top = record != nullptr ? recorded_status(*listed->folder) : EntryStatus();
    if (record != nullptr) record->start(folder, top.identity, started, request.journal);
    const bool listing_stopped = listed->listing.stopped;
    const std::size_t listed_entries = listed->listing.names.size();
    RenameCounts total;
    const std::u32string destination_folder = destination_folder_of(
        request.destination_setting(), own_folder_name(encode_entry_name(folder)));
    MeasuredFolders measured;
    // What the destination will still refuse, by path from the top, for after the refresh.
    std::vector<RefusedEntry> refused;
    // The folder alone is a walk of its top folder: one rename loop for both.
    const auto rename_folder = [&](WalkedFolder& walked) {
        DestinationFolder destination(request.destination, destination_folder,
                                      walked.relative_folder(), walked.names(), &walked.folder(),
                                      request.subfolders ? &measured : nullptr);
        const RenameCounts counts =
            rename_walked_folder(request, sink, walked, destination.clean_name(clean_name), record,
                                 walked.is_top() ? &top : nullptr);
        total.renamed += counts.renamed;
        total.errors += counts.errors;
        total.left_out += counts.left_out;
        total.visited += counts.visited;
        destination.measured_done();
        for (const RefusedEntry& entry : destination.refused()) {
            refused.push_back(entry);
            refused.back().name = walked.relative_folder() + entry.name;
        }
    };
    const TreeWalkOutcome walk = walk_tree(request, sink, folder, std::move(*listed), rename_folder,
                                           {.subfolders = request.subfolders});
    total.errors += walk.failures;
    if (walk.stopped) {
        if (request.subfolders) {
            log_tree_stop(sink, total.visited);
        } else if (listing_stopped) {
            sink.report(LogLine{.kind = LogLine::Kind::stopped_listing, .count = listed_entries});
        } else {
            log_stop(sink, total.visited, listed_entries);
        }
    }
    if (record != nullptr) {
        record->end_once_change_steps_passed();
        record->shrink_to_fit();
    }

    // The walk has closed every folder: one listing at a time.
    PassRequest refresh = refresh_request(request, folder);
    if (request.subfolders) {
        preview_tree(refresh, sink, clean_name);
    } else {
        preview_files(refresh, sink, clean_name);
    }

    log_still_refused(sink, refused);
    if (total.left_out > 0) {
        sink.report(LogLine{.kind = LogLine::Kind::left_out, .count = total.left_out});
    }
    sink.report(LogLine{
        .kind = LogLine::Kind::renamed_summary, .count = total.renamed, .total = total.errors});
}

void apply_rename(const PassRequest& request, PassSink& sink, RenameRecord* record) {
    apply_rename(request, sink, clean_name_for(request.destination), record);
}

}  // namespace velmora
