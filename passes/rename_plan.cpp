#include "passes/rename_plan.h"

#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/system_error_text.h"

#include <exception>
#include <functional>

namespace velmora {

RenamePlanner::RenamePlanner(const std::vector<std::string>& names, const CleanName& clean_name,
                             Options options)
    : names_(names),
      cleaned_(names, clean_name, options.explain),
      options_(options),
      limit_(candidate_limit(names.size())),
      chooser_(names) {}

PlannedRename* RenamePlanner::leave_out(std::size_t index) {
    new_name_bytes_.clear();
    CleanedName& cleaned = cleaned_.at(index);
    if (!cleaned.changed) return nullptr;
    chooser_.fold_names();
    planned_ = PlannedRename();
    planned_.index = index;
    planned_.left_out = true;
    return &planned_;
}

PlannedRename* RenamePlanner::plan(std::size_t index) {
    new_name_bytes_.clear();
    CleanedName& cleaned = cleaned_.at(index);
    // The table is fetched for the entries just ahead while this one is planned.
    if (chooser_.names_folded()) cleaned_.fetch_ahead(index, chooser_.table(), chooser_.keys());
    if (!cleaned.changed) return nullptr;
    // Before any plan is returned: the caller may then take planned names.
    chooser_.fold_names();
    PlannedRename& planned = planned_;
    planned.index = index;
    planned.new_name.clear();
    planned.error.reset();
    planned.sanitize_error = true;
    planned.cleaning_failed = false;
    planned.number = 0;
    planned.taken_by_case = false;
    planned.left_out = false;
    // Without explaining, no plan has reasons; a failed entry's are empty.
    if (options_.explain) planned.reasons = std::move(cleaned.reasons);
    if (cleaned.failed) {
        planned.cleaning_failed = true;
        planned.error = std::move(cleaned.error);
        return &planned;
    }
    // Its bytes hold '/' exactly where it does, and are searched faster.
    if (cleaned.clean_bytes.find('/') != std::string::npos) {
        planned.error = slash_refusal(cleaned.clean);
        return &planned;
    }
    try {
        const std::string_view own_bytes = names_[index];
        bool taken_by_case = false;
        // As the disk would answer: the entry's own name is taken, by itself.
        const auto try_candidate = [&](const FreeNameChooser::Candidate& candidate) {
            if (candidate.bytes == own_bytes) return FreeNameChooser::Answer::taken;
            if (options_.name_max_bytes > 0 && candidate.bytes.size() > options_.name_max_bytes) {
                return FreeNameChooser::Answer::failed;
            }
            // Taken by case alone when no entry has the clean name byte for byte;
            // asked only of a numbered name, before the table holds it.
            taken_by_case =
                &candidate.name != &cleaned.clean && !is_dot_or_dot_dot(cleaned.clean) &&
                !chooser_.table().may_hold_exactly(cleaned.clean_key, cleaned.clean_exact);
            new_name_bytes_.assign(candidate.bytes);
            return FreeNameChooser::Answer::used;
        };
        FreeNameChooser::Choice chosen = chooser_.choose(index, cleaned, limit_, try_candidate);
        planned.sanitize_error = false;
        if (!chosen.name) {
            planned.error = no_free_name(limit_, cleaned.clean);
            return &planned;
        }
        if (!chosen.used) {
            const std::string too_long = encode_entry_name(*chosen.name);
            planned.error = name_too_long(*chosen.name, too_long.size(), options_.name_max_bytes);
            return &planned;
        }
        if (!chosen.clean && *chosen.name != cleaned.clean) {
            planned.number = candidate_of(*chosen.name).back().number;
            planned.taken_by_case = taken_by_case;
        }
        if (options_.new_names) {
            planned.new_name = std::move(*chosen.name);
        } else if (chosen.clean) {
            cleaned.clean = std::move(*chosen.name);  // its memory serves the next entries
        }
    } catch (const std::exception& exception) {
        new_name_bytes_.clear();
        planned.sanitize_error = true;
        planned.cleaning_failed = true;
        planned.error = exception_text(exception);
    }
    return &planned;
}

std::vector<PlannedRename> plan_renames(const std::vector<std::string>& names,
                                        const CleanName& clean_name,
                                        RenamePlanner::Options options) {
    RenamePlanner planner(names, clean_name, options);
    std::vector<PlannedRename> plan;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (PlannedRename* planned = planner.plan(index)) {
            plan.push_back(std::move(*planned));
        }
    }
    return plan;
}

std::optional<std::u32string> describe_numbering(const PlannedRename& planned) {
    if (planned.number == 0) return std::nullopt;
    return (planned.taken_by_case ? U"name taken by case: numbered (" : U"name taken: numbered (") +
           decimal(planned.number) + U")";
}

Why name_too_long(std::u32string_view new_name, std::size_t bytes, std::size_t name_max_bytes) {
    return {.reason = Why::Reason::name_too_long,
            .name = std::u32string(new_name),
            .count = bytes,
            .limit = name_max_bytes};
}

}  // namespace velmora
