#include "cli/commands.h"

#include "cli/folder_walk.h"
#include "cli/name_warnings.h"
#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/rename_plan.h"

#include <optional>
#include <vector>

namespace velmora {

void check_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
                bool recursive, Outcome& outcome) {
    // Shown after the renames of every folder of this path.
    std::vector<std::u32string> warnings;
    const auto check_folder = [&](PassContext&, WalkedFolder& walked) {
        const std::vector<std::string>& names = walked.names();
        const std::vector<PlannedRename> plan =
            plan_renames(names, sanitize_filename, {walked.folder().name_max_bytes(), false});
        // Every entry's name as it will be once the pass has run.
        std::vector<std::u32string> final_names;
        final_names.reserve(names.size());
        for (const std::string& bytes : names) final_names.push_back(decode_entry_name(bytes));
        // Built once, and only for a folder with something to show: deep in
        // a tree it is long.
        std::optional<std::u32string> relative_folder;
        const auto folder_text = [&]() -> const std::u32string& {
            if (!relative_folder) relative_folder = walked.relative_folder();
            return *relative_folder;
        };

        for (const PlannedRename& planned : plan) {
            const std::u32string shown = folder_text() + final_names[planned.index];
            if (!planned.error.empty() || planned.new_name.empty()) {
                outcome.errors = true;
                terminal.print_error((planned.sanitize_error ? U"SANITIZE ERROR: " : U"ERROR: ") +
                                     shown + U" (" + planned.error + U")");
                continue;
            }
            outcome.needs_fix = true;
            terminal.print(shown + U"  \u2192  " + planned.new_name);
            final_names[planned.index] = planned.new_name;
        }
        for (const NameWarning& warning : name_warnings(final_names)) {
            warnings.push_back(warning_text(warning, final_names, folder_text()));
        }
    };
    if (walk_path(terminal, file_system, path, recursive, check_folder) > 0) {
        outcome.errors = true;
    }
    for (const std::u32string& warning : warnings) terminal.print(warning, LineKind::warning);
    if (!warnings.empty()) outcome.warnings = true;
}

}  // namespace velmora
