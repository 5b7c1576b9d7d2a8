#include "cli/name_warnings.h"

#include "names/case_fold.h"

#include <unordered_map>

namespace velmora {

std::vector<NameWarning> name_warnings(const std::vector<std::u32string>& final_names) {
    // The entries of each name as Windows compares names, in the order given.
    std::unordered_map<std::u32string, std::vector<std::size_t>> entries_of;
    std::vector<const std::vector<std::size_t>*> same_name(final_names.size());
    for (std::size_t index = 0; index < final_names.size(); ++index) {
        std::vector<std::size_t>& entries = entries_of[fold_case(final_names[index])];
        entries.push_back(index);
        same_name[index] = &entries;  // unordered_map never moves its values
    }

    std::vector<NameWarning> warnings;
    for (std::size_t index = 0; index < final_names.size(); ++index) {
        std::vector<WindowsRefusal> refusals = windows_refusals(final_names[index]);
        if (!refusals.empty()) {
            warnings.push_back({NameWarning::Kind::refused, index, std::move(refusals), 0});
        }
        const std::vector<std::size_t>& entries = *same_name[index];
        if (entries.size() > 1) {
            const std::size_t other = entries[0] != index ? entries[0] : entries[1];
            warnings.push_back({NameWarning::Kind::case_clash, index, {}, other});
        }
    }
    return warnings;
}

std::u32string warning_text(const NameWarning& warning,
                            const std::vector<std::u32string>& final_names,
                            std::u32string_view relative_folder) {
    std::u32string text = U"WARNING: ";
    text += relative_folder;
    text += final_names[warning.index];
    if (warning.kind == NameWarning::Kind::refused) {
        text += U": Windows refuses this name: ";
        for (std::size_t i = 0; i < warning.refusals.size(); ++i) {
            if (i > 0) text += U", ";
            text += describe(warning.refusals[i]);
        }
    } else {
        text += U": Windows takes it for ";
        text += relative_folder;
        text += final_names[warning.other];
        text += U" (names differ only in letter case)";
    }
    return text;
}

}  // namespace velmora
