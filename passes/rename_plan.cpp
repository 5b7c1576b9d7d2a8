#include "passes/rename_plan.h"

#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/system_error_text.h"

#include <exception>
#include <functional>

namespace velmora {

namespace {

// A name's exact bytes as two independent hashes, for the table of exact names.
FoldedNames::Key exact_key(std::string_view bytes) {
    std::uint64_t fnv = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        fnv ^= static_cast<unsigned char>(c);
        fnv *= 0x100000001b3u;
    }
    return {std::hash<std::string_view>{}(bytes), fnv};
}

}  // namespace

RenamePlanner::RenamePlanner(const std::vector<std::string>& names, const CleanName& clean_name,
                             Options options)
    : names_(names),
      clean_name_(clean_name),
      options_(options),
      limit_(candidate_limit(names.size())) {
    folded_.reserve(names.size());
    exact_.reserve(names.size());
    for (const std::string& bytes : names) {
        folded_.add(FoldedNames::key_of_bytes(bytes));
        exact_.add(exact_key(bytes));
    }
}

bool RenamePlanner::taken(const std::u32string& candidate,
                          const std::string& candidate_bytes) const {
    return is_dot_or_dot_dot(candidate) || candidate_bytes == own_bytes_ ||
           folded_.clashes(FoldedNames::key_of_bytes(candidate_bytes), own_folded_);
}

std::optional<PlannedRename> RenamePlanner::plan(std::size_t index) {
    const std::string& bytes = names_[index];
    const std::u32string name = decode_entry_name(bytes);
    PlannedRename planned;
    planned.index = index;
    planned.sanitize_error = true;
    try {
        const std::u32string clean = clean_name_(name);
        if (clean == name) return std::nullopt;
        if (options_.explain) planned.reasons = explain_cleaning(name).reasons;
        if (clean.find(U'/') != std::u32string::npos) {
            planned.error = slash_refusal(clean);
            return planned;
        }
        own_bytes_ = bytes;
        own_folded_ = FoldedNames::key_of_bytes(bytes);
        own_exact_ = exact_key(bytes);
        std::string chosen_bytes;
        const auto chosen = walk_.walk(clean, name, limit_, [&](const std::u32string& candidate) {
            std::string candidate_bytes = encode_entry_name(candidate);
            if (taken(candidate, candidate_bytes)) return CandidateWalk::Answer::taken;
            if (options_.name_max_bytes > 0 && candidate_bytes.size() > options_.name_max_bytes) {
                return CandidateWalk::Answer::failed;
            }
            chosen_bytes = std::move(candidate_bytes);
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
                !is_dot_or_dot_dot(clean) && !exact_.clashes(exact_key(clean_bytes), own_exact_);
        }
        folded_.remove(own_folded_);
        folded_.add(FoldedNames::key_of_bytes(chosen_bytes));
        exact_.remove(own_exact_);
        exact_.add(exact_key(chosen_bytes));
        walk_.freed(name);
        planned.new_name = *chosen;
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
