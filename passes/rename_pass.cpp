#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/folded_names.h"
#include "names/name_parts.h"
#include "names/sanitize.h"
#include "passes/cleaned_names.h"
#include "passes/destination_plan.h"
#include "passes/free_name.h"
#include "passes/no_replace_rename.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "passes/tree_walk.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// The renames of one folder of a walk, whose entries log lines name by their
// path relative to the top.
class RenamePass {
public:
    RenamePass(PassSink& sink, const CleanName& clean_name, const WalkedFolder& walked,
               Folder& folder, const std::vector<std::string>& names, RenameRecord* record)
        : sink_(sink),
          cleaned_(names, clean_name, false),
          walked_(walked),
          folder_(folder),
          renamer_(folder),
          candidate_limit_(candidate_limit(names.size())),
          names_(names),
          record_(record),
          chooser_(names) {}

    // Starts the record's renames in this folder, whose status is `folder`,
    // at `relative_folder` from the top: see RecordedFolder.
    void enter_record_folder(std::string_view relative_folder, const EntryStatus& folder,
                             const std::vector<std::uint64_t>& inodes, bool inodes_trusted,
                             std::size_t listed);
    // Calls `enter` (which enters the record's folder) before the first
    // rename this pass tries, and only then.
    void enter_record_folder_when_renaming(std::function<void()> enter) {
        enter_record_folder_ = std::move(enter);
    }
    // `index`: the entry's place in the listing.
    void rename_entry(const std::string& bytes, std::size_t index);
    const RenameCounts& counters() const { return counters_; }

private:
    // Tries to rename the entry in hand, listed as `bytes` and named `name`,
    // to `candidate`.
    FreeNameChooser::Answer try_candidate(const std::string& bytes, std::u32string_view name,
                                          const FreeNameChooser::Candidate& candidate);
    void log_error(std::u32string_view name, const Why& why);
    void log_sanitize_error(std::u32string_view name, const Why& why);
    // Enters the record's folder at the first entry to rename, and reads the
    // entry's inode number where the record reads it again once renamed.
    void read_before_rename(const std::string& bytes);
    void record_rename(const std::string& old_bytes, const std::string& new_bytes);
    // An entry as log lines name it, and its path for a system error text;
    // built only for a line that is written.
    std::u32string shown(std::u32string_view name);
    std::u32string path_of(std::u32string_view name) const;

    PassSink& sink_;
    CleanedNames cleaned_;
    const WalkedFolder& walked_;
    Folder& folder_;
    NoReplaceRename renamer_;
    std::uint64_t candidate_limit_;
    const std::vector<std::string>& names_;
    RenameRecord* record_;
    std::function<void()> enter_record_folder_;
    // The folder's path from the top, once a log line needed it.
    std::optional<std::u32string> relative_folder_;
    // How the record tells this folder's renamed entries apart: decided once
    // per folder, so that where the listing's inode numbers serve, a rename
    // costs no system call beyond itself.
    EntryCheck check_ = EntryCheck::stamped;
    bool generations_ = false;  // the file system keeps inode generations
    const std::vector<std::uint64_t>* listed_inodes_ = nullptr;
    std::size_t index_ = 0;  // of the entry in hand
    // Where the record reads each renamed entry after its rename: the inode
    // number the entry in hand had before, 0 when it could not be read.
    std::uint64_t inode_before_ = 0;
    // Whether the listing's inode numbers are those a test gives, so that
    // they serve as the reading before each rename, at no cost.
    bool inodes_trusted_ = false;
    // Elsewhere they may be made up, for all entries or some. Whether the
    // listing's number of the first entry to rename was that of a test: then
    // the listing's numbers serve until one is not the renamed entry's.
    std::optional<bool> listing_agreed_;
    // Built at the first entry that needs a fix: a folder whose names all
    // pass never needs its table.
    FreeNameChooser chooser_;
    RenameCounts counters_;
};

std::u32string RenamePass::shown(std::u32string_view name) {
    // The folders above this one keep their names while it is visited.
    if (!relative_folder_) relative_folder_ = walked_.relative_folder();
    std::u32string path;
    path.reserve(relative_folder_->size() + name.size());
    path += *relative_folder_;
    path += name;
    return path;
}

std::u32string RenamePass::path_of(std::u32string_view name) const {
    return walked_.path_text(name);
}

void RenamePass::log_error(std::u32string_view name, const Why& why) {
    ++counters_.errors;
    log_entry_error(sink_, shown(name), why);
}

void RenamePass::log_sanitize_error(std::u32string_view name, const Why& why) {
    ++counters_.errors;
    sink_.report(LogLine{.kind = LogLine::Kind::sanitize_error, .name = shown(name), .why = why});
}

void RenamePass::enter_record_folder(std::string_view relative_folder, const EntryStatus& folder,
                                     const std::vector<std::uint64_t>& inodes, bool inodes_trusted,
                                     std::size_t listed) {
    RecordedFolder recorded;
    recorded.relative_path = relative_folder;
    recorded.identity = folder.identity;
    recorded.birth = folder.birth;
    // Inode numbers from the listing are enough where birth times can tell
    // the renamed entry from a later one given its number.
    if (inodes.size() == listed) listed_inodes_ = &inodes;
    inodes_trusted_ = inodes_trusted && listed_inodes_ != nullptr;
    if (inodes_trusted_ && folder.birth) {
        recorded.check = EntryCheck::born_before_pass;
    } else {
        std::uint32_t ignored = 0;
        generations_ = folder_.generation(".", ignored) == 0;
    }
    check_ = recorded.check;
    record_->enter_folder(std::move(recorded));
}

void RenamePass::read_before_rename(const std::string& bytes) {
    if (record_ == nullptr) return;
    if (enter_record_folder_) std::exchange(enter_record_folder_, nullptr)();
    if (check_ != EntryCheck::stamped) return;
    const std::uint64_t listed = listed_inodes_ != nullptr ? (*listed_inodes_)[index_] : 0;
    if (inodes_trusted_ || listing_agreed_.value_or(false)) {
        inode_before_ = listed;
        return;
    }
    EntryStatus status;
    inode_before_ = folder_.stat_entry(bytes, status) == 0 ? status.identity.inode : 0;
    // An entry gone since the listing tells nothing: the next one decides.
    if (!listing_agreed_ && inode_before_ != 0) listing_agreed_ = inode_before_ == listed;
}

void RenamePass::record_rename(const std::string& old_bytes, const std::string& new_bytes) {
    if (check_ == EntryCheck::born_before_pass) {
        record_->add(old_bytes, new_bytes, (*listed_inodes_)[index_]);
        return;
    }
    // Read right after the rename. An entry that cannot be read, or that is
    // not the one read before, as when another program put an entry under
    // the new name meanwhile, keeps inode number 0, which no entry has: an
    // undo then leaves it alone.
    EntryStatus status;
    if (folder_.stat_entry(new_bytes, status) != 0 || status.identity.inode != inode_before_) {
        // Where the number came from a listing that is not trusted, the
        // listing may have made it up: the entries after this one are tested.
        if (!inodes_trusted_) listing_agreed_ = false;
        record_->add(old_bytes, new_bytes, 0);
        return;
    }
    EntryStamp stamp{EntryStamp::Kind::change_time, status.change};
    std::uint32_t generation = 0;
    if (generations_ && (status.is_regular || status.is_directory) &&
        folder_.generation(new_bytes, generation) == 0) {
        stamp = {EntryStamp::Kind::generation, generation};
    }
    record_->add(old_bytes, new_bytes, status.identity.inode, stamp);
}

void RenamePass::rename_entry(const std::string& bytes, std::size_t index) {
    index_ = index;
    CleanedName& cleaned = cleaned_.at(index);
    // The table is fetched for the entries just ahead while this one is renamed.
    if (chooser_.names_folded()) cleaned_.fetch_ahead(index, chooser_.table(), chooser_.keys());
    if (!cleaned.changed) {
        return;
    }
    const std::u32string& name = cleaned.name;
    const std::u32string& new_name = cleaned.clean;
    if (cleaned.failed) {
        log_sanitize_error(name, cleaned.error);
        return;
    }
    // Such a name would move the entry into another folder. Its bytes hold
    // '/' exactly where it does, and are searched faster.
    if (cleaned.clean_bytes.find('/') != std::string::npos) {
        log_sanitize_error(name, slash_refusal(new_name));
        return;
    }

    // No rename has been made before the first entry that needs one, so
    // the table built here holds the folder as listed.
    chooser_.fold_names();
    read_before_rename(bytes);
    std::optional<std::u32string> settled;
    try {
        settled = chooser_
                      .choose(index, cleaned, candidate_limit_,
                              [&](const FreeNameChooser::Candidate& candidate) {
                                  return try_candidate(bytes, name, candidate);
                              })
                      .name;
    } catch (const std::exception& exception) {
        log_sanitize_error(name, exception_text(exception));
        return;
    }
    if (!settled) {
        log_error(name, no_free_name(candidate_limit_, cleaned.clean));
    }
}

FreeNameChooser::Answer RenamePass::try_candidate(const std::string& bytes,
                                                  std::u32string_view name,
                                                  const FreeNameChooser::Candidate& candidate) {
    const std::string& new_bytes = candidate.bytes;
    const NoReplaceRename::Result result = renamer_.rename(bytes, new_bytes);
    if (result.error == EEXIST) {
        return FreeNameChooser::Answer::taken;
    }
    if (result.error == 0) {
        if (record_ != nullptr) record_rename(bytes, new_bytes);
        ++counters_.renamed;
        sink_.report(
            LogLine{.kind = LogLine::Kind::renamed, .name = shown(name), .other = candidate.name});
        return FreeNameChooser::Answer::used;
    }
    log_error(name, result.why(path_of(name), path_of(candidate.name)));
    return FreeNameChooser::Answer::failed;
}

}  // namespace

// The status of a folder for the record: a folder that cannot be read keeps
// a zero identity, which no folder has, so that an undo leaves it alone.
EntryStatus recorded_status(Folder& folder) {
    EntryStatus status;
    if (folder.stat_entry(".", status) != 0) status = EntryStatus();
    return status;
}

RenameCounts rename_walked_folder(const PassRequest& request, PassSink& sink, WalkedFolder& walked,
                                  const CleanName& clean_name, RenameRecord* record,
                                  const EntryStatus* status) {
    RenamePass pass(sink, clean_name, walked, walked.folder(), walked.names(), record);
    if (record != nullptr) {
        // Entered at the folder's first rename: most folders of a tree have
        // none, and the path of a deep one is long.
        pass.enter_record_folder_when_renaming([&pass, &walked, status] {
            // Its path from the top as it is now: a walk renames what a
            // folder holds before the folder, so an undo, last rename first,
            // finds it there again.
            std::string relative = walked.relative_folder_bytes();
            if (!relative.empty()) relative.pop_back();  // its '/'
            pass.enter_record_folder(relative, status ? *status : recorded_status(walked.folder()),
                                     walked.inodes(), walked.inodes_trusted(),
                                     walked.names().size());
        });
    }
    // Entries are left out by their path from the top; asking an empty set
    // still hashes the name.
    const LeftOut& left_out = request.left_out;
    const bool leaving_out = !left_out.empty();
    const std::string relative_folder =
        leaving_out ? walked.relative_folder_bytes() : std::string();
    std::uint64_t left_out_count = 0;
    std::uint64_t visited = 0;
    for (const std::string& bytes : walked.names()) {
        // Checked between entries only: a rename under way always completes.
        if (walked.stop_requested()) break;
        ++visited;
        if (leaving_out && left_out.contains(relative_folder + bytes)) {
            ++left_out_count;
        } else {
            pass.rename_entry(bytes, visited - 1);
        }
        walked.entry_done(PassProgress::Stage::renaming);
    }
    RenameCounts counts = pass.counters();
    counts.left_out = left_out_count;
    counts.visited = visited;
    return counts;
}

}  // namespace velmora
