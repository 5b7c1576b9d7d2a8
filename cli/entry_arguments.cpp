#include "cli/entry_arguments.h"

#include "cli/terminal_sink.h"
#include "names/entry_name.h"
#include "names/name_parts.h"
#include "names/system_error_text.h"
#include "passes/tree_walk.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

// "d/a:b" is the entry "a:b" of "d", given with the prefix "d/"; "a:b" is
// one of "."; "/a" one of "/". Nothing for a PATH that ends in '/'.
std::optional<NamedEntries> split_path(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    NamedEntries entry;
    entry.names.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
    const std::string& name = entry.names.front();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    if (slash == std::string::npos) {
        entry.folder.push_back('.');  // "=" of a literal here trips a false -Wrestrict in GCC 12
        return entry;
    }
    entry.given_prefix = path.substr(0, slash + 1);
    std::size_t end = slash;
    while (end > 0 && path[end - 1] == '/') --end;
    entry.folder = end == 0 ? "/" : path.substr(0, end);
    return entry;
}

std::optional<NamedEntries> named_entry(FileSystem& file_system, const std::string& path) {
    const OpenedFolder opened = file_system.open_folder(path);
    if (opened.folder ||
        (opened.error != ENOTDIR && opened.error != ENOENT && opened.error != ELOOP)) {
        return std::nullopt;
    }
    std::optional<NamedEntries> entry = split_path(path);
    if (!entry || opened.error == ENOTDIR) return entry;
    // A missing PATH stays a folder that cannot be read, unless it is a link
    // whose target is missing or loops: that link is an entry to clean.
    const OpenedFolder parent = file_system.open_folder(entry->folder);
    EntryStatus status;
    if (!parent.folder || parent.folder->stat_entry(entry->names.front(), status) != 0) {
        return std::nullopt;
    }
    return entry;
}

}  // namespace

std::vector<Target> targets_of(FileSystem& file_system, const std::vector<std::string>& paths) {
    std::vector<Target> targets;
    // Each folder's identity, opened once per way of writing it.
    std::unordered_map<std::string, std::optional<EntryIdentity>> identities;
    const auto identity_of = [&](const std::string& folder) {
        const auto known = identities.find(folder);
        if (known != identities.end()) return known->second;
        std::optional<EntryIdentity> identity;
        const OpenedFolder opened = file_system.open_folder(folder);
        EntryIdentity found;
        if (opened.folder && opened.folder->identity(found) == 0) identity = found;
        identities.emplace(folder, identity);
        return identity;
    };
    // For each target of named entries: where it is, and the names it holds,
    // so that each PATH finds its folder and its name at once.
    struct Named {
        std::size_t target;
        std::unordered_set<std::string> names;
    };
    std::unordered_map<EntryIdentity, Named, EntryIdentityHash> by_identity;
    // Folders that could not be opened, by how they are written.
    std::unordered_map<std::string, Named> by_text;
    for (const std::string& path : paths) {
        std::optional<NamedEntries> entry = named_entry(file_system, path);
        if (!entry) {
            targets.push_back({path, std::nullopt});
            continue;
        }
        entry->identity = identity_of(entry->folder);
        // One folder however its PATHs write it ("a:b", "./a?b"), so that its
        // entries are planned and renamed together, as one pass does.
        Named* named = nullptr;
        bool added = false;
        if (entry->identity) {
            const auto found = by_identity.try_emplace(*entry->identity, Named{targets.size(), {}});
            named = &found.first->second;
            added = found.second;
        } else {
            const auto found = by_text.try_emplace(entry->given_prefix + '\0' + entry->folder,
                                                   Named{targets.size(), {}});
            named = &found.first->second;
            added = found.second;
        }
        if (!named->names.insert(entry->names.front()).second) continue;
        if (added) {
            targets.push_back({{}, std::move(entry)});
        } else {
            targets[named->target].entries->names.push_back(std::move(entry->names.front()));
        }
    }
    return targets;
}

CleanName only_entries(const std::vector<std::string>& names, CleanName clean_name) {
    // Decoding is one to one, so the decoded names pick out the same entries.
    auto chosen = std::make_shared<std::unordered_set<std::u32string>>();
    for (const std::string& bytes : names) chosen->insert(decode_entry_name(bytes));
    return [chosen, clean_name = std::move(clean_name)](std::u32string_view name) {
        if (chosen->count(std::u32string(name)) == 0) return std::u32string(name);
        return clean_name(name);
    };
}

std::size_t walk_named_entries(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                               const NamedEntries& entries, const PathVisitor& visit) {
    const std::u32string folder_text = decode_entry_name(entries.folder);
    const std::u32string prefix = decode_entry_name(entries.given_prefix);
    // Lines and records name each entry as its PATH did.
    TerminalSink sink(terminal, folder_text, prefix, prefix);
    PassRequest request;
    request.folder = folder_text;
    request.stop = std::move(stop);
    request.file_system = &file_system;
    std::optional<ListedFolder> listed = list_folder(request, sink, folder_text);
    if (!listed) return 1;

    std::size_t failures = 0;
    const std::vector<std::string>& names = listed->listing.names;
    const std::unordered_set<std::string> listing(names.begin(), names.end());
    for (const std::string& bytes : entries.names) {
        if (listing.count(bytes) != 0) continue;
        // Gone since it was named.
        ++failures;
        const std::u32string name = decode_entry_name(bytes);
        log_entry_error(sink, name, {.error = ENOENT, .path = prefix + name});
    }
    // The folder alone: its sub-folders are only entries of it.
    TreeWalkOptions options;
    options.subfolders = false;
    const TreeWalkOutcome outcome = walk_tree(
        request, sink, folder_text, std::move(*listed),
        [&](WalkedFolder& folder) { visit(request, sink, folder); }, options);
    if (outcome.stopped) log_tree_stop(sink, outcome.done);
    return failures + outcome.failures;
}

}  // namespace velmora
