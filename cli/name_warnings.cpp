#include "cli/name_warnings.h"

#include "names/folded_names.h"

#include <unordered_map>

namespace velmora {

std::vector<NameWarning> name_warnings(const std::vector<std::u32string>& final_names) {
    // The first two entries of each name as Windows compares names, in the
    // order given: all a warning names.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    struct FirstTwo {
        std::size_t first = none;
        std::size_t second = none;
    };
    std::unordered_map<FoldedNames::Key, FirstTwo, FoldedNames::KeyHash> entries_of;
    entries_of.reserve(final_names.size());
    std::vector<const FirstTwo*> same_name(final_names.size());
    for (std::size_t index = 0; index < final_names.size(); ++index) {
        FirstTwo& entries = entries_of[FoldedNames::key(final_names[index])];
        if (entries.first == none) {
            entries.first = index;
        } else if (entries.second == none) {
            entries.second = index;
        }
        same_name[index] = &entries;  // unordered_map never moves its values
    }

    std::vector<NameWarning> warnings;
    for (std::size_t index = 0; index < final_names.size(); ++index) {
        std::vector<WindowsRefusal> refusals = windows_refusals(final_names[index]);
        if (!refusals.empty()) {
            warnings.push_back({NameWarning::Kind::refused, index, std::move(refusals), 0});
        }
        const FirstTwo& entries = *same_name[index];
        if (entries.second != none) {
            const std::size_t other = entries.first != index ? entries.first : entries.second;
            warnings.push_back({NameWarning::Kind::case_clash, index, {}, other});
        }
    }
    return warnings;
}

std::u32string warning_reason(const NameWarning& warning,
                              const std::vector<std::u32string>& final_names,
                              std::u32string_view relative_folder) {
    std::u32string text;
    if (warning.kind == NameWarning::Kind::refused) {
        text += U"Windows refuses this name: ";
        for (std::size_t i = 0; i < warning.refusals.size(); ++i) {
            if (i > 0) text += U", ";
            text += describe(warning.refusals[i]);
        }
    } else {
        text += U"Windows takes it for ";
        text += relative_folder;
        text += final_names[warning.other];
        text += U" (names differ only in letter case)";
    }
    return text;
}

std::u32string warning_text(const NameWarning& warning,
                            const std::vector<std::u32string>& final_names,
                            std::u32string_view relative_folder) {
    std::u32string text = U"WARNING: ";
    text += relative_folder;
    text += final_names[warning.index];
    text += U": ";
    text += warning_reason(warning, final_names, relative_folder);
    return text;
}

}  // namespace velmora
