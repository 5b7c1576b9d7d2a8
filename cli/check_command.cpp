#include "cli/commands.h"

#include "cli/destination_words.h"
#include "cli/entry_arguments.h"
#include "cli/folder_walk.h"
#include "cli/name_warnings.h"
#include "names/destination_fixes.h"
#include "names/entry_name.h"
#include "names/name_parts.h"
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

// Where the entries of a check are going, and what narrows its cleaning to
// the entries named.
struct Checked {
    const DestinationSetting& setting;
    std::u32string_view destination_folder;
    MeasuredFolders* measured;  // null for a folder alone: nothing below it is planned
    std::function<CleanName(CleanName)> narrow;
};

// The rules that change the name, what it needs for the destination, then
// why it has a number, if it has one.
std::vector<std::u32string> why(const PlannedRename& planned, std::u32string_view name,
                                const Checked& checked, const DestinationFolder& destination) {
    // Changing only what the destination refuses, the cleaning rules give no reasons.
    std::vector<std::u32string> texts;
    if (!checked.setting.choice.only_refused) texts = describe_reasons(planned.reasons);
    if (checked.setting.choice.destination != Destination::rules_only) {
        try {
            for (const DestinationReason& reason :
                 explain_for_destination(name, checked.setting.choice).reasons) {
                if (reason.fixed) texts.push_back(fixed_words(reason));
            }
        } catch (const std::exception&) {
            // The plan has reasons only when the rules ran; they did.
        }
        for (const DestinationReason& reason : destination.fixed_reasons(name)) {
            texts.push_back(fixed_words(reason));
        }
    }
    if (std::optional<std::u32string> numbering = describe_numbering(planned)) {
        texts.push_back(std::move(*numbering));
    }
    return texts;
}

// Checks one folder of a walk: prints each rename a pass would make, and
// keeps the warnings of the entries in `warned` (all of them when null).
void check_folder(Terminal& terminal, WalkedFolder& walked, const Checked& checked,
                  const Naming& naming, const std::vector<std::string>* warned,
                  std::vector<PendingWarning>& warnings, Outcome& outcome) {
    const std::vector<std::string>& names = walked.names();
    const Destination destination = checked.setting.choice.destination;
    DestinationFolder for_destination(checked.setting.choice, checked.destination_folder,
                                      walked.relative_folder(), names, &walked.folder(),
                                      checked.measured);
    const CleanName clean_name =
        checked.narrow(for_destination.clean_name(clean_name_for(checked.setting.choice)));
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
                record.why = why(planned, name, checked, for_destination);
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

    for_destination.measured_done();
    // Asked once per warning: a folder of many entries may hold as many.
    std::unordered_set<std::string_view> warned_names;
    if (warned != nullptr) warned_names.insert(warned->begin(), warned->end());
    const auto destination_warnings = [&] {
        add_refusal_warnings(for_destination, destination, folder_text(), record_path,
                             warned != nullptr ? &warned_names : nullptr,
                             destination == Destination::rules_only, warnings);
    };
    if (destination != Destination::rules_only) {
        destination_warnings();
        return;
    }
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
    // What --check has always warned of comes first, then what else Windows refuses.
    destination_warnings();
}

}  // namespace

void check_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                const std::string& path, bool recursive, const DestinationSetting& destination,
                Outcome& outcome) {
    // Shown after the renames of every folder of this path.
    std::vector<PendingWarning> warnings;
    const std::u32string destination_folder =
        destination_folder_of(destination, own_folder_name(path));
    MeasuredFolders measured;
    const Checked checked{destination, destination_folder, recursive ? &measured : nullptr,
                          [](CleanName clean) { return clean; }};
    // Lines name an entry by its path from PATH, records by PATH and that path.
    const Naming naming{U"", join_path(decode_entry_name(path), U"")};
    const auto check = [&](const PassRequest&, PassSink&, WalkedFolder& walked) {
        check_folder(terminal, walked, checked, naming, nullptr, warnings, outcome);
    };
    if (const std::size_t failures =
            walk_path(terminal, file_system, stop, path, recursive, check)) {
        outcome.errors = true;
        outcome.error_count += failures;
    }
    show_warnings(terminal, warnings, outcome);
}

void check_entries(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                   const NamedEntries& entries, const DestinationSetting& destination,
                   Outcome& outcome) {
    std::vector<PendingWarning> warnings;
    const std::u32string destination_folder =
        destination_folder_of(destination, own_folder_name(entries.folder));
    const Checked checked{destination, destination_folder, nullptr, [&](CleanName clean) {
                              return only_entries(entries.names, std::move(clean));
                          }};
    // Each entry as its PATH named it.
    const std::u32string prefix = decode_entry_name(entries.given_prefix);
    const Naming naming{prefix, prefix};
    const auto check = [&](const PassRequest&, PassSink&, WalkedFolder& walked) {
        check_folder(terminal, walked, checked, naming, &entries.names, warnings, outcome);
    };
    if (const std::size_t failures =
            walk_named_entries(terminal, file_system, stop, entries, check)) {
        outcome.errors = true;
        outcome.error_count += failures;
    }
    show_warnings(terminal, warnings, outcome);
}

}  // namespace velmora
