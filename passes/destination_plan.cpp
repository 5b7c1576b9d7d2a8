#include "passes/destination_plan.h"

#include "names/candidates.h"
#include "names/case_clashes.h"
#include "names/destination_fixes.h"
#include "names/destination_paths.h"
#include "names/destination_refusals.h"
#include "names/entry_name.h"
#include "names/folded_names.h"
#include "names/name_cut.h"
#include "names/sanitize.h"
#include "names/utf16_length.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace velmora {

std::u32string destination_folder_of(const DestinationSetting& setting,
                                     std::u32string_view chosen_folder_name) {
    if (!setting.folder.empty()) return setting.folder;
    // The cleaning rules alone show what MAX_PATH refuses at the top of a drive.
    if (setting.choice.destination == Destination::rules_only) return U"D:\\";
    return default_destination_folder(chosen_folder_name);
}

std::u32string own_folder_name(const std::string& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    if (error) resolved = std::filesystem::absolute(path, error).lexically_normal();
    if (!resolved.has_filename()) resolved = resolved.parent_path();
    return decode_entry_name(resolved.filename().native());
}

CleanName clean_name_for(DestinationChoice choice) {
    if (choice.destination == Destination::rules_only) return sanitize_filename;
    return [choice](std::u32string_view name) { return name_for_destination(name, choice).name; };
}

namespace {

// "sub/dir/" as {"sub", "dir"}.
std::vector<std::u32string> folder_names(std::u32string_view relative_folder) {
    std::vector<std::u32string> names;
    std::size_t begin = 0;
    while (begin < relative_folder.size()) {
        const std::size_t slash = relative_folder.find(U'/', begin);
        const std::size_t end = slash == std::u32string_view::npos ? relative_folder.size() : slash;
        names.emplace_back(relative_folder.substr(begin, end - begin));
        begin = end + 1;
    }
    return names;
}

// "sub/dir/" split into the folder that holds it ("sub/") and its name ("dir").
std::pair<std::u32string_view, std::u32string_view> parent_and_name(std::u32string_view folder) {
    folder.remove_suffix(1);
    const std::size_t slash = folder.rfind(U'/');
    if (slash == std::u32string_view::npos) return {{}, folder};
    return {folder.substr(0, slash + 1), folder.substr(slash + 1)};
}

bool refuses_length(std::u32string_view name) {
    return utf16_length(name) > destination_name_limit;
}

}  // namespace

void MeasuredFolders::add(std::u32string_view relative_folder, PathsBelow below) {
    if (relative_folder.empty()) return;  // the top: nothing above plans its name
    const auto [parent, name] = parent_and_name(relative_folder);
    by_parent_[std::u32string(parent)][std::u32string(name)] = below;
}

std::unordered_map<std::u32string, PathsBelow> MeasuredFolders::take_subfolders(
    std::u32string_view relative_folder) {
    const auto found = by_parent_.find(std::u32string(relative_folder));
    if (found == by_parent_.end()) return {};
    std::unordered_map<std::u32string, PathsBelow> taken = std::move(found->second);
    by_parent_.erase(found);
    return taken;
}

struct DestinationFolder::State {
    State(DestinationChoice chosen, std::u32string_view destination, std::u32string_view relative,
          const std::vector<std::string>& listed, MeasuredFolders* measuring)
        : choice(chosen),
          destination_folder(destination),
          relative_folder(relative),
          above(folder_names(relative)),
          names(listed),
          measured(measuring) {}

    DestinationChoice choice;
    std::u32string destination_folder;
    std::u32string relative_folder;
    std::vector<std::u32string> above;  // the folders from the top down to this one
    const std::vector<std::string>& names;
    MeasuredFolders* measured = nullptr;
    PathLimits limits;
    // The path of an entry named "" here, at the destination: a name's own
    // length comes on top.
    std::size_t prefix = 0;
    std::unordered_map<std::u32string, PathsBelow> subfolders;
    // Listed names given another name than their clean one, and why.
    struct Numbered {
        std::u32string name;
        DestinationReason reason;
    };
    std::unordered_map<std::u32string, Numbered> numbered;
    // Listed names whose clash is only shown, and kinds or sizes refused.
    std::unordered_map<std::u32string, DestinationReasons> shown;
    std::unordered_map<std::u32string, DestinationReasons> fixed;
    PathsBelow below;
    bool clashes_planned = false;
};

DestinationFolder::DestinationFolder(DestinationChoice choice,
                                     std::u32string_view destination_folder,
                                     std::u32string_view relative_folder,
                                     const std::vector<std::string>& names, Folder* folder,
                                     MeasuredFolders* measured)
    : state_(
          std::make_unique<State>(choice, destination_folder, relative_folder, names, measured)) {
    State& state = *state_;
    state.limits = path_limits(choice.destination);
    std::vector<std::u32string> path = state.above;
    path.emplace_back();
    state.prefix = destination_path_length(state.destination_folder, path);
    if (measured != nullptr) state.subfolders = measured->take_subfolders(relative_folder);
    // FAT32's refusals lie in the entry's kind and size: one status each.
    if (choice.destination == Destination::usb && folder != nullptr) {
        for (const std::string& bytes : names) {
            EntryStatus status;
            if (folder->stat_entry(bytes, status) != 0) continue;
            const EntryType type = status.is_symbolic_link ? EntryType::symbolic_link
                                   : status.is_directory   ? EntryType::folder
                                   : status.is_regular     ? EntryType::file
                                                           : EntryType::other;
            if (std::optional<DestinationReason> refused =
                    metadata_refusal(choice.destination, type, status.size)) {
                state.shown[decode_entry_name(bytes)].push_back(std::move(*refused));
            }
        }
    }
}

DestinationFolder::~DestinationFolder() = default;

void DestinationFolder::number_case_clashes(const CleanName& rules) {
    State& state = *state_;
    state.clashes_planned = true;
    // Names Windows takes for one share a folded hash: each name's in a flat
    // table, open addressing at most half full, one probe or two per name.
    // Most folders have no two alike, and only the names of those that do
    // are cleaned here.
    std::size_t size = 16;
    while (size < 2 * state.names.size()) size *= 2;
    constexpr std::uint32_t free_slot = UINT32_MAX;
    struct Slot {
        std::uint32_t hash;  // the hash's high half, which tells most names apart at once
        std::uint32_t index;
    };
    // Its memory serves folder after folder: a fresh table's pages cost more
    // than the names' hashes.
    thread_local std::vector<Slot> slots;
    slots.assign(size, Slot{0, free_slot});
    // All hashes first, so that each slot's memory is fetched a few names
    // ahead of its probe: a large folder's table is larger than the caches.
    std::vector<std::uint64_t> hashes;
    hashes.reserve(state.names.size());
    for (const std::string& bytes : state.names) {
        hashes.push_back(FoldedNames::key_of_bytes(bytes).first);
    }
    constexpr std::size_t ahead = 8;
    std::vector<std::size_t> clashing;
    for (std::size_t index = 0; index < hashes.size(); ++index) {
        if (index + ahead < hashes.size()) {
            __builtin_prefetch(
                &slots[static_cast<std::size_t>(hashes[index + ahead]) & (size - 1)]);
        }
        const std::uint64_t full = hashes[index];
        const auto hash = static_cast<std::uint32_t>(full >> 32);
        std::size_t at = static_cast<std::size_t>(full) & (size - 1);
        while (slots[at].index != free_slot &&
               (slots[at].hash != hash || hashes[slots[at].index] != full)) {
            at = (at + 1) & (size - 1);
        }
        if (slots[at].index == free_slot) {
            slots[at] = {hash, static_cast<std::uint32_t>(index)};
            continue;
        }
        clashing.push_back(slots[at].index);
        clashing.push_back(index);
    }
    std::sort(clashing.begin(), clashing.end());
    clashing.erase(std::unique(clashing.begin(), clashing.end()), clashing.end());
    if (clashing.empty()) return;
    std::vector<PlannedName> planned;
    std::vector<std::u32string> listed;
    for (const std::size_t index : clashing) {
        listed.push_back(decode_entry_name(state.names[index]));
        std::u32string clean;
        try {
            clean = rules(listed.back());
        } catch (const std::exception&) {
            clean = listed.back();  // the pass reports the failure itself
        }
        const bool changed = clean != listed.back();
        planned.push_back({std::move(clean), changed});
    }
    if (state.choice.destination == Destination::rules_only) {
        for (const CaseClash& clash : find_case_clashes(planned)) {
            state.shown[listed[clash.index]].push_back(case_clash_reason(clash, planned));
        }
        return;
    }
    for (const CaseClash& clash : velmora::number_case_clashes(planned, state.choice.destination)) {
        state.numbered[listed[clash.index]] = {clash.name, case_clash_reason(clash, planned)};
    }
}

CleanName DestinationFolder::clean_name(CleanName rules) {
    if (!state_->clashes_planned) number_case_clashes(rules);
    return [this, rules = std::move(rules)](std::u32string_view name) { return plan(name, rules); };
}

std::u32string DestinationFolder::plan(std::u32string_view name, const CleanName& rules) {
    State& state = *state_;
    DestinationReasons fixed;
    std::u32string planned;
    const auto numbered =
        state.numbered.empty() ? state.numbered.end() : state.numbered.find(std::u32string(name));
    if (numbered != state.numbered.end()) {
        planned = numbered->second.name;
        fixed.push_back(numbered->second.reason);
    } else {
        planned = rules(name);
    }

    const PathsBelow* below = nullptr;
    if (!state.subfolders.empty()) {
        const auto found = state.subfolders.find(std::u32string(name));
        if (found != state.subfolders.end()) below = &found->second;
    }
    PathToFit path{.destination_folder = state.destination_folder,
                   .names = {},
                   .first_to_cut = 0,
                   .is_folder = below != nullptr,
                   .longest_file_below = below != nullptr ? below->file : 0,
                   .longest_folder_below = below != nullptr ? below->folder : 0};
    // A name has at most twice as many UTF-16 units as code points: most
    // paths are short enough that counting them is not needed.
    const bool measuring = state.measured != nullptr;
    const bool may_be_over = state.prefix + 2 * planned.size() > state.limits.folder;
    std::size_t length =
        state.prefix +
        (measuring || may_be_over || below != nullptr ? utf16_length(planned) : planned.size());
    const bool rules_only = state.choice.destination == Destination::rules_only;
    // Without a destination only the entry's own path is shown: what lies
    // below it has its own warnings.
    std::size_t over = length > (below == nullptr ? state.limits.file : state.limits.folder)
                           ? length - (below == nullptr ? state.limits.file : state.limits.folder)
                           : 0;
    if (below != nullptr && !rules_only) {
        if (below->file > 0 && length + below->file > state.limits.file) {
            over = std::max(over, length + below->file - state.limits.file);
        }
        if (below->folder > 0 && length + below->folder > state.limits.folder) {
            over = std::max(over, length + below->folder - state.limits.folder);
        }
    }
    DestinationReasons shown;
    if (over > 0) {
        path.names = state.above;
        path.names.push_back(planned);
        path.first_to_cut = rules_only ? path.names.size() - 1 : 0;
        if (rules_only) path.longest_file_below = path.longest_folder_below = 0;
        FittedPath fitted = fit_path(path, state.choice.destination,
                                     [](std::size_t, std::u32string_view) { return false; });
        if (fitted.reason && !fitted.reason->fixed) {
            // A name too long for any path says so itself.
            if (!refuses_length(planned)) shown.push_back(std::move(*fitted.reason));
        } else if (fitted.reason) {
            // The path can fit: this name is cut as far as it needs, never
            // below 8 characters of base, and the folders above, planned
            // after it, cut themselves for what is still over.
            const std::size_t units = utf16_length(planned);
            std::u32string cut = cut_name(planned, units > over ? units - over : 0,
                                          shortest_cut_base, state.choice.destination);
            if (utf16_length(cut) < units) {
                planned = std::move(cut);
                fixed.push_back({Refusal::path_too_long, true, {}, over});
                length = state.prefix + utf16_length(planned);
            }
        }
    }

    // What lies below this folder, at the destination, for the folder above.
    const std::size_t own = length - state.prefix + 1;
    if (below == nullptr) {
        state.below.file = std::max(state.below.file, own);
    } else {
        state.below.folder = std::max(state.below.folder, own + below->folder);
        if (below->file > 0) state.below.file = std::max(state.below.file, own + below->file);
    }

    // "." and ".." are never names: the pass numbers them; and a name holding
    // '/' is refused by the pass itself, which keeps the entry's name.
    if (!is_dot_or_dot_dot(planned) && planned.find(U'/') == std::u32string::npos &&
        refuses(planned, state.choice.destination)) {
        DestinationReasons refusals = name_refusals(planned, state.choice.destination);
        shown.insert(shown.begin(), refusals.begin(), refusals.end());
    }
    if (!state.shown.empty()) {
        const auto found = state.shown.find(std::u32string(name));
        if (found != state.shown.end()) {
            shown.insert(shown.end(), found->second.begin(), found->second.end());
        }
    }
    if (!shown.empty()) {
        refused_.push_back({encode_entry_name(name), planned, std::move(shown)});
    }
    if (!fixed.empty()) state.fixed[std::u32string(name)] = std::move(fixed);
    return planned;
}

DestinationReasons DestinationFolder::fixed_reasons(std::u32string_view name) const {
    if (state_->fixed.empty()) return {};
    const auto found = state_->fixed.find(std::u32string(name));
    return found == state_->fixed.end() ? DestinationReasons{} : found->second;
}

bool DestinationFolder::fixed_any() const {
    return !state_->fixed.empty();
}

void log_still_refused(PassSink& sink, const std::vector<RefusedEntry>& refused,
                       std::u32string_view relative_folder) {
    for (const RefusedEntry& entry : refused) {
        LogLine line;
        line.kind = LogLine::Kind::still_refused;
        line.name = std::u32string(relative_folder) + entry.name;
        line.reasons = entry.reasons;
        sink.report(std::move(line));
    }
}

const DestinationReasons* DestinationFolder::refused_in_order(std::string_view bytes) {
    if (next_refused_ >= refused_.size() || refused_[next_refused_].listed != bytes) return nullptr;
    return &refused_[next_refused_++].reasons;
}

void DestinationFolder::measured_done() {
    if (state_->measured != nullptr) {
        state_->measured->add(state_->relative_folder, state_->below);
    }
}

}  // namespace velmora
