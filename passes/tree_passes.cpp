#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/destination_plan.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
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

void log_tree_stop(PassContext& context, std::size_t done) {
    context.view.log_line({.kind = LogLine::Kind::stopped_tree, .count = done});
}

void preview_tree(PassContext& context, const CleanName& clean_name) {
    const std::u32string folder = context.view.directory_text();
    if (folder.empty()) {
        return;
    }
    context.view.clear_list();
    std::optional<ListedFolder> listed = list_folder(context, folder);
    if (!listed) {
        return;
    }

    std::size_t needing_fix = 0;
    std::size_t still_refused = 0;
    std::size_t done = 0;
    NeedsFixRows rows;
    const std::u32string destination_folder =
        destination_folder_of(context.destination, own_folder_name(encode_entry_name(folder)));
    // The walk hands a folder over after all it holds: what lies below each
    // sub-folder is measured before its own name is planned.
    MeasuredFolders measured;
    const TreeWalkOutcome walk =
        walk_tree(context, folder, std::move(*listed), [&](WalkedFolder& walked) {
            std::vector<std::string>& names = walked.names();
            // Each row names its entry by its path from the top folder.
            const std::string& relative_folder = walked.relative_folder_bytes();
            DestinationFolder destination(context.destination.choice, destination_folder,
                                          walked.relative_folder(), names, &walked.folder(),
                                          &measured);
            RenamePlanner planner(
                names, destination.clean_name(clean_name),
                {.name_max_bytes = walked.folder().name_max_bytes(), .new_names = false});
            for (std::size_t index = 0; index < names.size(); ++index) {
                if (walked.stop_requested()) break;
                PlannedRename* planned = planner.plan(index);
                ++done;
                walked.entry_done(PassProgress::Stage::scanning);
                std::optional<DestinationReasons> reasons =
                    destination_row_reasons(destination, names[index], planned);
                if (!reasons) continue;
                if (!planned) {
                    // Refused, with nothing to rename.
                    rows.add(NeedsFixRow::Kind::entry, relative_folder + names[index], {}, 0, false,
                             {}, std::move(*reasons), false);
                    ++still_refused;
                } else if (add_row(context, rows, relative_folder + names[index], *planned,
                                   planner.new_name_bytes(), std::move(*reasons))) {
                    ++needing_fix;
                }
                if (rows.size() == row_batch) {
                    context.view.append_rows(std::move(rows));
                    rows.clear();
                }
            }
            destination.measured_done();
        });
    if (walk.stopped) {
        log_tree_stop(context, done);
    } else if (needing_fix == 0 && still_refused == 0) {
        rows.add(NeedsFixRow::Kind::all_ok, {});
    }
    context.view.append_rows(std::move(rows));
    if (!walk.stopped) {
        context.view.show_needing_fix(needing_fix);
        context.view.show_still_refused(still_refused);
    }
}

void apply_rename_tree(PassContext& context, const CleanName& clean_name, const LeftOut* left_out,
                       RenameRecord* record) {
    const std::u32string folder = context.view.directory_text();
    if (folder.empty()) {
        context.dialogs.show_warning(U"No folder", U"Please select a folder first.");
        return;
    }
    context.view.clear_log();
    // Taken before the first listing, which every entry listed was born
    // before; only for a record, as it may wait a few milliseconds.
    const FileTime started = record != nullptr ? file_system_now() : 0;
    // Each folder is listed once, before its first rename.
    std::optional<ListedFolder> listed = list_folder(context, folder);
    if (!listed) {
        return;
    }
    if (record != nullptr) {
        EntryStatus top;
        if (listed->folder->stat_entry(".", top) != 0) top = EntryStatus();
        record->start(folder, top.identity, started, context.journal);
    }
    RenameCounts total;
    std::size_t done = 0;
    const std::u32string destination_folder =
        destination_folder_of(context.destination, own_folder_name(encode_entry_name(folder)));
    MeasuredFolders measured;
    // What the destination will still refuse, by path from the top, for after the refresh.
    std::vector<RefusedEntry> refused;
    const TreeWalkOutcome walk =
        walk_tree(context, folder, std::move(*listed), [&](WalkedFolder& walked) {
            DestinationFolder destination(context.destination.choice, destination_folder,
                                          walked.relative_folder(), walked.names(),
                                          &walked.folder(), &measured);
            const RenameCounts counts = rename_walked_folder(
                context, walked, destination.clean_name(clean_name), left_out, record);
            total.renamed += counts.renamed;
            total.errors += counts.errors;
            total.left_out += counts.left_out;
            done += counts.visited;
            destination.measured_done();
            for (const RefusedEntry& entry : destination.refused()) {
                refused.push_back(entry);
                refused.back().name = walked.relative_folder() + entry.name;
            }
        });
    total.errors += walk.failures;
    if (walk.stopped) log_tree_stop(context, done);
    if (record != nullptr) {
        record->end_once_change_steps_passed();
        record->shrink_to_fit();
    }

    preview_tree(context, clean_name);

    log_still_refused(context, refused);
    if (total.left_out > 0) log_left_out(context, total.left_out);
    report_summary(
        context,
        {.kind = LogLine::Kind::renamed_summary, .count = total.renamed, .total = total.errors});
}

void preview_tree(PassContext& context) {
    preview_tree(context, clean_name_for(context.destination.choice));
}

void apply_rename_tree(PassContext& context, const LeftOut* left_out, RenameRecord* record) {
    apply_rename_tree(context, clean_name_for(context.destination.choice), left_out, record);
}

}  // namespace velmora
