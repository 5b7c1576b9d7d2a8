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
#include <string>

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

    void rename_entry(const std::string& bytes);
    const Counters& counters() const { return counters_; }

private:
    CandidateWalk::Answer try_candidate(const std::string& bytes, std::u32string_view name,
                                        const std::u32string& candidate);
    void log_error(std::u32string_view name, std::u32string_view text);
    void log_sanitize_error(std::u32string_view name, std::u32string_view text);

    PassContext& context_;
    const CleanName& clean_name_;
    std::u32string_view folder_text_;
    Folder& folder_;
    NoReplaceRename renamer_;
    std::uint64_t candidate_limit_;
    RenameRecord* record_;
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
    context_.view.entry_outcome({EntryOutcome::Kind::sanitize_error, name, {}, text});
    context_.view.log_message(
        U"SANITIZE ERROR: " + std::u32string(name) + U" (" + std::u32string(text) + U")",
        LogTag::error);
}

void RenamePass::rename_entry(const std::string& bytes) {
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
        if (record_ != nullptr) {
            // An entry that cannot be identified now keeps a zero identity,
            // which no entry has: an undo then leaves it alone.
            EntryIdentity entry;
            folder_.known_identity(new_bytes, entry);
            record_->add(bytes, new_bytes, entry);
        }
        ++counters_.renamed;
        context_.view.entry_outcome({EntryOutcome::Kind::renamed, name, candidate, {}});
        context_.view.log_message(U"Renamed: " + std::u32string(name) + U"  \u2192  " + candidate,
                                  LogTag::success);
        return CandidateWalk::Answer::used;
    }
    log_error(name,
              result.error_text(join_path(folder_text_, name), join_path(folder_text_, candidate)));
    return CandidateWalk::Answer::failed;
}

}  // namespace

void apply_rename(PassContext& context, const CleanName& clean_name, RenameRecord* record,
                  const LeftOut* left_out) {
    const std::u32string folder = context.view.directory_text();
    if (folder.empty()) {
        context.dialogs.show_warning(U"No folder", U"Please select a folder first.");
        return;
    }
    context.view.clear_log();

    // Listed once, so entries this pass creates are not visited again.
    std::optional<ListedFolder> listed = list_folder(context, folder);
    if (!listed) {
        return;
    }
    if (record != nullptr) {
        *record = RenameRecord();
        record->folder_text = folder;
        listed->folder->identity(record->folder);
    }
    Counters counters;
    std::size_t left_out_count = 0;
    {
        RenamePass pass(context, clean_name, folder, *listed, record);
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
                pass.rename_entry(bytes);
            }
            ++done;
            context.progress.report(PassProgress::Stage::renaming, done, total);
        }
        if (stopped) {
            log_stop(context, *listed, done);
        }
        counters = pass.counters();
    }
    if (record != nullptr) {
        record->shrink_to_fit();
    }
    listed.reset();  // the refresh opens and lists the folder again; one listing at a time

    preview_files(context, clean_name);

    if (left_out_count > 0) log_left_out(context, left_out_count);
    report_summary(context, U"--- " + decimal(counters.renamed) + U" Files Renamed. Errors: " +
                                decimal(counters.errors) + U" ---");
}

void apply_rename(PassContext& context, RenameRecord* record, const LeftOut* left_out) {
    apply_rename(context, sanitize_filename, record, left_out);
}

}  // namespace velmora
