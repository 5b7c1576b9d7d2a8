#include "names/entry_name.h"
#include "names/sanitize.h"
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
    std::size_t done = 0;
    NeedsFixRows rows;
    const TreeWalkOutcome walk =
        walk_tree(context, folder, std::move(*listed), [&](WalkedFolder& walked) {
            std::vector<std::string>& names = walked.names();
            // Each row names its entry by its path from the top folder.
            const std::string relative_folder = encode_entry_name(walked.relative_folder());
            RenamePlanner planner(
                names, clean_name,
                {.name_max_bytes = walked.folder().name_max_bytes(), .new_names = false});
            for (std::size_t index = 0; index < names.size(); ++index) {
                if (walked.stop_requested()) break;
                PlannedRename* planned = planner.plan(index);
                ++done;
                walked.entry_done(PassProgress::Stage::scanning);
                if (!planned) continue;
                if (add_row(context, rows, relative_folder + names[index], *planned,
                            planner.new_name_bytes())) {
                    ++needing_fix;
                }
                if (rows.size() == row_batch) {
                    context.view.append_rows(std::move(rows));
                    rows.clear();
                }
            }
        });
    if (walk.stopped) {
        log_tree_stop(context, done);
    } else if (needing_fix == 0) {
        rows.add(NeedsFixRow::Kind::all_ok, {});
    }
    context.view.append_rows(std::move(rows));
    if (!walk.stopped) context.view.show_needing_fix(needing_fix);
}

void apply_rename_tree(PassContext& context, const CleanName& clean_name, const LeftOut* left_out,
                       RenameRecord* record) {
    const std::u32string folder = context.view.directory_text();
    if (folder.empty()) {
        context.dialogs.show_box({.kind = PassBox::Kind::no_folder});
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
    const TreeWalkOutcome walk =
        walk_tree(context, folder, std::move(*listed), [&](WalkedFolder& walked) {
            const RenameCounts counts =
                rename_walked_folder(context, walked, clean_name, left_out, record);
            total.renamed += counts.renamed;
            total.errors += counts.errors;
            total.left_out += counts.left_out;
            done += counts.visited;
        });
    total.errors += walk.failures;
    if (walk.stopped) log_tree_stop(context, done);
    if (record != nullptr) {
        record->end_once_change_steps_passed();
        record->shrink_to_fit();
    }

    preview_tree(context, clean_name);

    if (total.left_out > 0) log_left_out(context, total.left_out);
    report_summary(
        context,
        {.kind = LogLine::Kind::renamed_summary, .count = total.renamed, .total = total.errors});
}

void preview_tree(PassContext& context) {
    preview_tree(context, sanitize_filename);
}

void apply_rename_tree(PassContext& context, const LeftOut* left_out, RenameRecord* record) {
    apply_rename_tree(context, sanitize_filename, left_out, record);
}

}  // namespace velmora
