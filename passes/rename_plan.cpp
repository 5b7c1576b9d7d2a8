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
      clean_name_(clean_name),
      options_(options),
      limit_(candidate_limit(names.size())) {}

void RenamePlanner::fold_names() {
    if (names_folded_) return;
    folded_.add_all(names_, &keys_);
    names_folded_ = true;
}

std::optional<PlannedRename> RenamePlanner::plan(std::size_t index) {
    // The table's memory of an entry a few ahead is fetched while this one is
    // cleaned: a large folder's table is larger than the processor's caches.
    constexpr std::size_t ahead = 4;
    if (names_folded_ && index + ahead < keys_.size()) folded_.prefetch(keys_[index + ahead]);
    const std::string& bytes = names_[index];
    const std::u32string name = decode_entry_name(bytes);
    PlannedRename planned;
    planned.index = index;
    planned.sanitize_error = true;
    std::u32string clean;
    try {
        clean = clean_name_(name);
    } catch (const std::exception& exception) {
        planned.cleaning_failed = true;
        planned.error = exception_text(exception);
    }
    if (!planned.cleaning_failed && clean == name) return std::nullopt;
    // Before any plan is returned: the caller may then take planned names.
    fold_names();
    if (planned.cleaning_failed) return planned;
    try {
        if (options_.explain) planned.reasons = explain_cleaning(name).reasons;
        if (clean.find(U'/') != std::u32string::npos) {
            planned.error = slash_refusal(clean);
            return planned;
        }
        own_bytes_ = bytes;
        own_folded_ = keys_[index];
        std::string chosen_bytes;
        FoldedNames::Key chosen_key;
        std::optional<std::u32string> chosen =
            walk_.walk(clean, name, limit_, [&](const std::u32string& candidate) {
                std::string candidate_bytes = encode_entry_name(candidate);
                if (is_dot_or_dot_dot(candidate) || candidate_bytes == own_bytes_) {
                    return CandidateWalk::Answer::taken;
                }
                const FoldedNames::Key candidate_key = FoldedNames::key_of_bytes(candidate_bytes);
                if (folded_.clashes(candidate_key, own_folded_)) {
                    return CandidateWalk::Answer::taken;
                }
                if (options_.name_max_bytes > 0 &&
                    candidate_bytes.size() > options_.name_max_bytes) {
                    return CandidateWalk::Answer::failed;
                }
                chosen_bytes = std::move(candidate_bytes);
                chosen_key = candidate_key;
                return CandidateWalk::Answer::used;
            });
        planned.sanitize_error = false;
        if (!chosen) {
            planned.error = no_free_name(limit_, clean);
            return planned;
        }
        if (chosen_bytes.empty()) {
            const std::string too_long = encode_entry_name(*chosen);
            planned.error = name_too_long(*chosen, too_long.size(), options_.name_max_bytes);
            return planned;
        }
        if (*chosen != clean) {
            planned.number = candidate_of(*chosen).back().number;
            // Taken by case alone when no entry has the clean name byte for byte.
            const std::string clean_bytes = encode_entry_name(clean);
            planned.taken_by_case =
                !is_dot_or_dot_dot(clean) &&
                !folded_.may_hold_exactly(FoldedNames::key_of_bytes(clean_bytes),
                                          FoldedNames::exact_of_bytes(clean_bytes));
        }
        folded_.remove(own_folded_);
        folded_.add(chosen_key, FoldedNames::exact_of_bytes(chosen_bytes));
        walk_.freed(name);
        planned.new_name = std::move(*chosen);
    } catch (const std::exception& exception) {
        planned.sanitize_error = true;
        planned.cleaning_failed = true;
        planned.error = exception_text(exception);
    }
    return planned;
}

std::vector<PlannedRename> plan_renames(const std::vector<std::string>& names,
                                        const CleanName& clean_name,
                                        RenamePlanner::Options options) {
    RenamePlanner planner(names, clean_name, options);
    std::vector<PlannedRename> plan;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (std::optional<PlannedRename> planned = planner.plan(index)) {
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

std::u32string name_too_long(std::u32string_view new_name, std::size_t bytes,
                             std::size_t name_max_bytes) {
    return U"new name " + quote_path(new_name) + U" would be " + decimal(bytes) +
           U" bytes long; this file system takes at most " + decimal(name_max_bytes);
}

}  // namespace velmora
