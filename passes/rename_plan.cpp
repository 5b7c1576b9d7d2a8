#include "passes/rename_plan.h"

#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/system_error_text.h"
#include "passes/folded_listing.h"

#include <exception>
#include <functional>

namespace velmora {

RenamePlanner::RenamePlanner(const std::vector<std::string>& names, const CleanName& clean_name,
                             Options options)
    : names_(names),
      cleaned_(names, clean_name, options.explain),
      options_(options),
      limit_(candidate_limit(names.size())) {}

void RenamePlanner::fold_names() {
    if (names_folded_) return;
    fold_listing(names_, folded_, keys_);
    names_folded_ = true;
}

PlannedRename* RenamePlanner::plan(std::size_t index) {
    new_name_bytes_.clear();
    CleanedName& cleaned = cleaned_.at(index);
    // The table is fetched for the entries just ahead while this one is planned.
    if (names_folded_) cleaned_.fetch_ahead(index, folded_, keys_);
    if (!cleaned.changed) return nullptr;
    // Before any plan is returned: the caller may then take planned names.
    fold_names();
    PlannedRename& planned = planned_;
    planned.index = index;
    planned.new_name.clear();
    planned.error.reset();
    planned.sanitize_error = true;
    planned.cleaning_failed = false;
    planned.number = 0;
    planned.taken_by_case = false;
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
        own_bytes_ = names_[index];
        own_folded_ = keys_[index];
        Choice chosen = choose_name(cleaned);
        planned.sanitize_error = false;
        if (!chosen.name) {
            planned.error = no_free_name(limit_, cleaned.clean);
            return &planned;
        }
        if (!chosen.fits) {
            const std::string too_long = encode_entry_name(*chosen.name);
            planned.error = name_too_long(*chosen.name, too_long.size(), options_.name_max_bytes);
            return &planned;
        }
        if (!chosen.clean && *chosen.name != cleaned.clean) {
            planned.number = candidate_of(*chosen.name).back().number;
            // Taken by case alone when no entry has the clean name byte for byte.
            planned.taken_by_case =
                !is_dot_or_dot_dot(cleaned.clean) &&
                !folded_.may_hold_exactly(cleaned.clean_key, cleaned.clean_exact);
        }
        // The clean name's bytes are those cleaning made; the entry cleaned
        // next takes over the memory of the ones before. Worked out before the
        // table changes, so that a failure here leaves the table as it was.
        if (chosen.clean) {
            new_name_bytes_.swap(cleaned.clean_bytes);
        } else {
            append_entry_name(new_name_bytes_, *chosen.name);
        }
        folded_.remove(own_folded_);
        folded_.add(chosen.key, chosen.exact);
        walk_.freed(cleaned.name);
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

RenamePlanner::Choice RenamePlanner::choose_name(CleanedName& cleaned) {
    Choice chosen;
    // `candidate_exact`: its FoldedNames::exact_of_bytes, or 0 when not yet
    // worked out.
    const auto try_candidate = [&](const std::u32string& candidate,
                                   std::string_view candidate_bytes, FoldedNames::Key candidate_key,
                                   std::uint32_t candidate_exact) {
        if (is_dot_or_dot_dot(candidate) || candidate_bytes == own_bytes_) {
            return CandidateWalk::Answer::taken;
        }
        if (folded_.clashes(candidate_key, own_folded_)) {
            return CandidateWalk::Answer::taken;
        }
        if (options_.name_max_bytes > 0 && candidate_bytes.size() > options_.name_max_bytes) {
            return CandidateWalk::Answer::failed;
        }
        chosen.fits = true;
        chosen.key = candidate_key;
        chosen.exact =
            candidate_exact != 0 ? candidate_exact : FoldedNames::exact_of_bytes(candidate_bytes);
        return CandidateWalk::Answer::used;
    };
    // Where the walk knows nothing of this clean name, it tries the clean
    // name first, and that is mostly free: tried here with its bytes and key
    // as cleaning left them, and taken over whole.
    if (!walk_.remembers(cleaned.clean) &&
        try_candidate(cleaned.clean, cleaned.clean_bytes, cleaned.clean_key, cleaned.clean_exact) !=
            CandidateWalk::Answer::taken) {
        chosen.clean = true;
        chosen.name = std::move(cleaned.clean);
        return chosen;
    }
    chosen.name =
        walk_.walk(cleaned.clean, cleaned.name, limit_, [&](const std::u32string& candidate) {
            const std::string candidate_bytes = encode_entry_name(candidate);
            return try_candidate(candidate, candidate_bytes,
                                 FoldedNames::key_of_bytes(candidate_bytes), 0);
        });
    return chosen;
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
