#include "names/candidate_memo.h"
#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/folded_names.h"
#include "names/name_parts.h"
#include "names/sanitize.h"
#include "names/system_error_text.h"
#include "passes/no_replace_rename.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

namespace {

struct Counters {
    std::uint64_t renamed = 0;
    std::uint64_t errors = 0;
};

class RenamePass {
public:
    RenamePass(PassContext& context, const CleanName& clean_name, std::u32string_view folder_text,
               ListedFolder& listed, RenameRecord* record)
        : context_(context),
          clean_name_(clean_name),
          folder_text_(folder_text),
          folder_(*listed.folder),
          renamer_(*listed.folder),
          candidate_limit_(candidate_limit(listed.names.size())),
          record_(record) {
        folded_.reserve(listed.names.size());
        for (const std::string& bytes : listed.names) folded_.add(FoldedNames::key_of_bytes(bytes));
    }

    // Starts the record's renames in this folder, whose status is `folder`.
    void enter_record_folder(const ListedFolder& listed, std::string_view relative_folder,
                             const EntryStatus& folder);
    // `listed_inode`: the entry's inode number as the listing gave it, or 0.
    void rename_entry(const std::string& bytes, std::uint64_t listed_inode = 0);
    const Counters& counters() const { return counters_; }

private:
    CandidateWalk::Answer try_candidate(const std::string& bytes, std::u32string_view name,
                                        const std::u32string& candidate);
    void log_error(std::u32string_view name, std::u32string_view text);
    void log_sanitize_error(std::u32string_view name, std::u32string_view text);
    void record_rename(const std::string& old_bytes, const std::string& new_bytes);

    PassContext& context_;
    const CleanName& clean_name_;
    std::u32string_view folder_text_;
    Folder& folder_;
    NoReplaceRename renamer_;
    std::uint64_t candidate_limit_;
    RenameRecord* record_;
    // How the record tells this folder's renamed entries apart: decided once
    // per folder, so that where the listing's inode numbers serve, a rename
    // costs no system call beyond itself.
    EntryCheck check_ = EntryCheck::stamped;
    bool generations_ = false;  // the file system keeps inode generations
    std::uint64_t listed_inode_ = 0;
    // The folder's names as Windows compares them, kept up to date as entries are renamed.
    FoldedNames folded_;
    FoldedNames::Key own_key_;  // of the entry in hand
    CandidateWalk walk_;
    Counters counters_;
};

void RenamePass::log_error(std::u32string_view name, std::u32string_view text) {
    ++counters_.errors;
    log_entry_error(context_, name, text);
}

void RenamePass::log_sanitize_error(std::u32string_view name, std::u32string_view text) {
    ++counters_.errors;
    context_.view.log_message(
        U"SANITIZE ERROR: " + std::u32string(name) + U" (" + std::u32string(text) + U")",
        LogTag::error);
}

void RenamePass::enter_record_folder(const ListedFolder& listed, std::string_view relative_folder,
                                     const EntryStatus& folder) {
    RecordedFolder recorded;
    recorded.relative_path = relative_folder;
    recorded.identity = folder.identity;
    recorded.birth = folder.birth;
    // Inode numbers from the listing are enough where birth times can tell
    // the renamed entry from a later one given its number.
    if (listed.inodes_trusted && folder.birth && listed.inodes.size() == listed.names.size()) {
        recorded.check = EntryCheck::born_before_pass;
    } else {
        std::uint32_t ignored = 0;
        generations_ = folder_.generation(".", ignored) == 0;
    }
    check_ = recorded.check;
    record_->enter_folder(std::move(recorded));
}

void RenamePass::record_rename(const std::string& old_bytes, const std::string& new_bytes) {
    if (check_ == EntryCheck::born_before_pass) {
        record_->add(old_bytes, new_bytes, listed_inode_);
        return;
    }
    // Read right after the rename. An entry that cannot be read keeps inode
    // number 0, which no entry has: an undo then leaves it alone.
    EntryStatus status;
    if (folder_.stat_entry(new_bytes, status) != 0) {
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

void RenamePass::rename_entry(const std::string& bytes, std::uint64_t listed_inode) {
    listed_inode_ = listed_inode;
    const std::u32string name = decode_entry_name(bytes);
    std::u32string new_name;
    try {
        new_name = clean_name_(name);
    } catch (const std::exception& exception) {
        log_sanitize_error(name, exception_text(exception));
        return;
    }
    if (new_name == name) {
        return;
    }
    // Such a name would move the entry into another folder.
    if (new_name.find(U'/') != std::u32string::npos) {
        log_sanitize_error(name, slash_refusal(new_name));
        return;
    }

    own_key_ = FoldedNames::key_of_bytes(bytes);
    std::optional<std::u32string> settled;
    try {
        settled = walk_.walk(
            new_name, name, candidate_limit_,
            [&](const std::u32string& candidate) { return try_candidate(bytes, name, candidate); });
    } catch (const std::exception& exception) {
        log_sanitize_error(name, exception_text(exception));
        return;
    }
    if (!settled) {
        log_error(name, no_free_name(candidate_limit_, new_name));
    }
}

CandidateWalk::Answer RenamePass::try_candidate(const std::string& bytes, std::u32string_view name,
                                                const std::u32string& candidate) {
    // The folder itself and its parent, and names Windows would take for
    // another entry's: taken without asking.
    if (is_dot_or_dot_dot(candidate)) {
        return CandidateWalk::Answer::taken;
    }
    const std::string new_bytes = encode_entry_name(candidate);
    const FoldedNames::Key candidate_key = FoldedNames::key_of_bytes(new_bytes);
    if (folded_.clashes(candidate_key, own_key_)) {
        return CandidateWalk::Answer::taken;
    }
    const NoReplaceRename::Result result = renamer_.rename(bytes, new_bytes);
    if (result.error == EEXIST) {
        return CandidateWalk::Answer::taken;
    }
    if (result.error == 0) {
        folded_.remove(own_key_);
        folded_.add(candidate_key);
        walk_.freed(name);
        if (record_ != nullptr) record_rename(bytes, new_bytes);
        ++counters_.renamed;
        context_.view.log_message(U"Renamed: " + std::u32string(name) + U"  \u2192  " + candidate,
                                  LogTag::success);
        return CandidateWalk::Answer::used;
    }
    log_error(name,
              result.error_text(join_path(folder_text_, name), join_path(folder_text_, candidate)));
    return CandidateWalk::Answer::failed;
}

// The rename pass. `joined_folder`: where the pass is one folder of a pass
// over a tree, the folder's path relative to the record's folder; the record
// is then started and ended by the caller.
void run_rename_pass(PassContext& context, const CleanName& clean_name, RenameRecord* record,
                     const LeftOut* left_out, std::optional<std::string_view> joined_folder) {
    const std::u32string folder = context.view.directory_text();
    if (folder.empty()) {
        context.dialogs.show_warning(U"No folder", U"Please select a folder first.");
        return;
    }
    context.view.clear_log();

    // Taken before the listing: every entry it lists was born before. Only
    // for a record started here: it may wait a few milliseconds.
    const bool starts_record = record != nullptr && !joined_folder;
    const FileTime started = starts_record ? file_system_now() : 0;
    // Listed once, so entries this pass creates are not visited again.
    std::optional<ListedFolder> listed = list_folder(context, folder);
    if (!listed) {
        return;
    }
    // A folder that cannot be read keeps a zero identity, which no folder has:
    // an undo then leaves its entries alone.
    EntryStatus folder_status;
    if (record != nullptr && listed->folder->stat_entry(".", folder_status) != 0) {
        folder_status = EntryStatus();
    }
    if (starts_record) record->start(folder, folder_status.identity, started, context.journal);
    Counters counters;
    std::size_t left_out_count = 0;
    {
        RenamePass pass(context, clean_name, folder, *listed, record);
        if (record != nullptr) {
            pass.enter_record_folder(*listed, joined_folder.value_or(std::string_view()),
                                     folder_status);
        }
        const std::size_t total = listed->names.size();
        std::size_t done = 0;
        bool stopped = listed->stopped;
        for (const std::string& bytes : listed->names) {
            // Checked between entries only: a rename under way always completes.
            if (stopped || context.progress.take_stop_request()) {
                stopped = true;
                break;
            }
            if (left_out != nullptr && left_out->contains(bytes)) {
                ++left_out_count;
            } else {
                pass.rename_entry(bytes, done < listed->inodes.size() ? listed->inodes[done] : 0);
            }
            ++done;
            context.progress.report(PassProgress::Stage::renaming, done, total);
        }
        if (stopped) {
            log_stop(context, *listed, done);
        }
        counters = pass.counters();
    }
    if (starts_record) {
        record->end(file_system_now());
        record->shrink_to_fit();
    }
    listed.reset();  // the refresh opens and lists the folder again; one listing at a time

    preview_files(context, clean_name);

    if (left_out_count > 0) log_left_out(context, left_out_count);
    report_summary(context, U"--- " + decimal(counters.renamed) + U" Files Renamed. Errors: " +
                                decimal(counters.errors) + U" ---");
}

}  // namespace

void apply_rename(PassContext& context, const CleanName& clean_name, RenameRecord* record,
                  const LeftOut* left_out) {
    run_rename_pass(context, clean_name, record, left_out, std::nullopt);
}

void apply_rename_in(PassContext& context, const CleanName& clean_name, RenameRecord& record,
                     std::string_view relative_folder) {
    run_rename_pass(context, clean_name, &record, nullptr, relative_folder);
}

void apply_rename(PassContext& context, RenameRecord* record, const LeftOut* left_out) {
    apply_rename(context, sanitize_filename, record, left_out);
}

void apply_rename_in(PassContext& context, RenameRecord& record, std::string_view relative_folder) {
    apply_rename_in(context, sanitize_filename, record, relative_folder);
}

}  // namespace velmora
