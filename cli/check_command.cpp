#include "cli/commands.h"

#include "cli/entry_arguments.h"
#include "cli/folder_walk.h"
#include "cli/name_warnings.h"
#include "names/entry_name.h"
#include "names/name_parts.h"
#include "names/sanitize.h"
#include "passes/rename_plan.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// A warning, kept until the renames of its PATH are all out.
struct PendingWarning {
    std::u32string text;
    Record record;
};

// The rules that change the name, then why it has a number, if it has one.
std::vector<std::u32string> why(const PlannedRename& planned) {
    std::vector<std::u32string> texts = describe_reasons(planned.reasons);
    if (std::optional<std::u32string> numbering = describe_numbering(planned)) {
        texts.push_back(std::move(*numbering));
    }
    return texts;
}

// Checks one listed folder: prints each rename a pass would make with
// `clean_name`, and keeps the warnings of the entries in `warned` (all of
// them when null). `path_prefix` comes before an entry's name in records.
void check_folder(Terminal& terminal, WalkedFolder& walked, const CleanName& clean_name,
                  std::u32string_view path_prefix, const std::vector<std::string>* warned,
                  std::vector<PendingWarning>& warnings, Outcome& outcome) {
    // The reasons only go out in JSON.
    const std::vector<PlannedRename> plan =
        plan_renames(walked.names, clean_name,
                     {walked.folder.name_max_bytes(), terminal.records_everything()});
    const std::string prefix_bytes = encode_entry_name(path_prefix);
    // Every entry's name as it will be once the pass has run.
    std::vector<std::u32string> final_names;
    final_names.reserve(walked.names.size());
    for (const std::string& bytes : walked.names) final_names.push_back(decode_entry_name(bytes));

    for (const PlannedRename& planned : plan) {
        const bool fails = !planned.error.empty() || planned.new_name.empty();
        if (terminal.records_everything() || (!fails && terminal.records_renames())) {
            Record record;
            record.action = fails ? "error" : "rename";
            record.path = prefix_bytes + walked.names[planned.index];
            if (fails) {
                record.reason = planned.error;
            } else {
                record.new_name = encode_entry_name(planned.new_name);
                record.why = why(planned);
            }
            terminal.record(record);
        }
        if (fails) {
            outcome.errors = true;
            if (!terminal.records_everything()) {
                terminal.print_error((planned.sanitize_error ? U"SANITIZE ERROR: " : U"ERROR: ") +
                                     walked.relative_folder + final_names[planned.index] + U" (" +
                                     planned.error + U")");
            }
            continue;
        }
        outcome.needs_fix = true;
        if (!terminal.records_renames()) {
            terminal.print(walked.relative_folder + final_names[planned.index] + U"  \u2192  " +
                           planned.new_name);
        }
        final_names[planned.index] = planned.new_name;
    }

    for (const NameWarning& warning : name_warnings(final_names)) {
        if (warned != nullptr && std::find(warned->begin(), warned->end(),
                                           walked.names[warning.index]) == warned->end()) {
            continue;
        }
        PendingWarning pending;
        pending.text = warning_text(warning, final_names, walked.relative_folder);
        pending.record.action = "warning";
        pending.record.path =
            encode_entry_name(std::u32string(path_prefix) + final_names[warning.index]);
        // The text after "WARNING: NAME: ".
        const std::u32string bare = warning_text(warning, final_names, U"");
        pending.record.reason = bare.substr(9 + final_names[warning.index].size() + 2);
        if (warning.kind == NameWarning::Kind::case_clash) {
            pending.record.other =
                encode_entry_name(std::u32string(path_prefix) + final_names[warning.other]);
        }
        warnings.push_back(std::move(pending));
    }
}

void show_warnings(Terminal& terminal, const std::vector<PendingWarning>& warnings,
                   Outcome& outcome) {
    for (const PendingWarning& warning : warnings) {
        if (terminal.records_everything()) {
            terminal.record(warning.record);
        } else {
            terminal.print(warning.text, LineKind::warning);
        }
    }
    if (!warnings.empty()) outcome.warnings = true;
}

}  // namespace

void check_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
                bool recursive, Outcome& outcome) {
    // Shown after the renames of every folder of this path.
    std::vector<PendingWarning> warnings;
    const CleanName clean_name = sanitize_filename;
    const auto check = [&](WalkedFolder& walked) {
        check_folder(terminal, walked, clean_name, join_path(walked.path_text, U""), nullptr,
                     warnings, outcome);
    };
    if (walk_folders(terminal, file_system, path, recursive, check) > 0) {
        outcome.errors = true;
    }
    show_warnings(terminal, warnings, outcome);
}

void check_entries(Terminal& terminal, FileSystem& file_system, const NamedEntries& entries,
                   Outcome& outcome) {
    std::vector<PendingWarning> warnings;
    const CleanName clean_name = only_entries(entries.names, sanitize_filename);
    const auto check = [&](WalkedFolder& walked) {
        check_folder(terminal, walked, clean_name, walked.relative_folder, &entries.names, warnings,
                     outcome);
    };
    if (visit_named_entries(terminal, file_system, entries, check) > 0) {
        outcome.errors = true;
    }
    show_warnings(terminal, warnings, outcome);
}

}  // namespace velmora
