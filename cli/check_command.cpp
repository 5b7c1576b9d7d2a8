#include "cli/commands.h"

#include "cli/entry_arguments.h"
#include "cli/folder_walk.h"
#include "cli/name_warnings.h"
#include "names/entry_name.h"
#include "names/name_parts.h"
#include "names/sanitize.h"
#include "passes/rename_plan.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// How a check names its entries: what comes before an entry's path from the
// top of the walk, in text lines and in records.
struct Naming {
    std::u32string shown;
    std::u32string recorded;
};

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

// Checks one folder of a walk: prints each rename a pass would make with
// `clean_name`, and keeps the warnings of the entries in `warned` (all of
// them when null).
void check_folder(Terminal& terminal, WalkedFolder& walked, const CleanName& clean_name,
                  const Naming& naming, const std::vector<std::string>* warned,
                  std::vector<PendingWarning>& warnings, Outcome& outcome) {
    const std::vector<std::string>& names = walked.names();
    // The reasons only go out in JSON. Each entry's plan is printed as it
    // comes: a large folder's whole plan is never held at once.
    RenamePlanner planner(names, clean_name,
                          {walked.folder().name_max_bytes(), terminal.records_everything()});
    // Every entry's name as it will be once the pass has run.
    std::vector<std::u32string> final_names;
    final_names.reserve(names.size());
    for (const std::string& bytes : names) final_names.push_back(decode_entry_name(bytes));
    // Built once, and only for a folder with something to show: deep in a
    // tree it is long.
    std::optional<std::u32string> relative_folder;
    const auto folder_text = [&]() -> const std::u32string& {
        if (!relative_folder) relative_folder = naming.shown + walked.relative_folder();
        return *relative_folder;
    };
    std::optional<std::u32string> record_folder;
    const auto record_path = [&](std::u32string_view name) {
        if (!record_folder) record_folder = naming.recorded + walked.relative_folder();
        return encode_entry_name(*record_folder + std::u32string(name));
    };

    for (std::size_t index = 0; index < names.size(); ++index) {
        if (walked.stop_requested()) break;
        walked.entry_done(PassProgress::Stage::scanning);
        const PlannedRename* found = planner.plan(index);
        if (!found) continue;
        const PlannedRename& planned = *found;
        const std::u32string& name = final_names[planned.index];
        const bool fails = planned.error.has_value() || planned.new_name.empty();
        const std::u32string reason = planned.error ? english_text(*planned.error) : U"";
        if (terminal.records_everything() || (!fails && terminal.records_renames())) {
            Record record;
            record.action = fails ? "error" : "rename";
            record.path = record_path(name);
            if (fails) {
                record.reason = reason;
            } else {
                record.new_name = encode_entry_name(planned.new_name);
                record.why = why(planned);
            }
            terminal.record(record);
        }
        if (fails) {
            outcome.errors = true;
            ++outcome.error_count;
            if (!terminal.records_everything()) {
                terminal.print_error((planned.sanitize_error ? U"SANITIZE ERROR: " : U"ERROR: ") +
                                     folder_text() + name + U" (" + reason + U")");
            }
            continue;
        }
        outcome.needs_fix = true;
        ++outcome.to_rename;
        if (!terminal.records_renames()) {
            terminal.print(folder_text() + name + U"  \u2192  " + planned.new_name);
        }
        final_names[planned.index] = planned.new_name;
    }

    // Asked once per warning: a folder of many entries may hold as many.
    std::unordered_set<std::string_view> warned_names;
    if (warned != nullptr) warned_names.insert(warned->begin(), warned->end());
    for (const NameWarning& warning : name_warnings(final_names)) {
        if (warned != nullptr && !warned_names.contains(names[warning.index])) continue;
        PendingWarning pending;
        pending.text = warning_text(warning, final_names, folder_text());
        pending.record.action = "warning";
        pending.record.path = record_path(final_names[warning.index]);
        pending.record.reason = warning_reason(warning, final_names, U"");
        if (warning.kind == NameWarning::Kind::case_clash) {
            pending.record.other = record_path(final_names[warning.other]);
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
    outcome.warning_count += warnings.size();
}

}  // namespace

void check_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                const std::string& path, bool recursive, Outcome& outcome) {
    // Shown after the renames of every folder of this path.
    std::vector<PendingWarning> warnings;
    const CleanName clean_name = sanitize_filename;
    // Lines name an entry by its path from PATH, records by PATH and that path.
    const Naming naming{U"", join_path(decode_entry_name(path), U"")};
    const auto check = [&](const PassRequest&, PassSink&, WalkedFolder& walked) {
        check_folder(terminal, walked, clean_name, naming, nullptr, warnings, outcome);
    };
    if (const std::size_t failures =
            walk_path(terminal, file_system, stop, path, recursive, check)) {
        outcome.errors = true;
        outcome.error_count += failures;
    }
    show_warnings(terminal, warnings, outcome);
}

void check_entries(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                   const NamedEntries& entries, Outcome& outcome) {
    std::vector<PendingWarning> warnings;
    const CleanName clean_name = only_entries(entries.names, sanitize_filename);
    // Each entry as its PATH named it.
    const std::u32string prefix = decode_entry_name(entries.given_prefix);
    const Naming naming{prefix, prefix};
    const auto check = [&](const PassRequest&, PassSink&, WalkedFolder& walked) {
        check_folder(terminal, walked, clean_name, naming, &entries.names, warnings, outcome);
    };
    if (const std::size_t failures =
            walk_named_entries(terminal, file_system, stop, entries, check)) {
        outcome.errors = true;
        outcome.error_count += failures;
    }
    show_warnings(terminal, warnings, outcome);
}

}  // namespace velmora
