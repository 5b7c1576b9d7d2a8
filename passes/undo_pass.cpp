#include "names/entry_name.h"
#include "names/name_parts.h"
#include "names/sanitize.h"
#include "names/system_error_text.h"
#include "passes/no_replace_rename.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"

#include <cerrno>
#include <cstdint>
#include <string>

namespace velmora {

namespace {

struct Counters {
    std::uint64_t restored = 0;
    std::uint64_t errors = 0;
};

// Opens the folder the record names, provided it is still the folder where
// the rename pass ran. Otherwise shows why in an error box.
std::unique_ptr<Folder> open_same_folder(PassContext& context, const RenameRecord& record) {
    const std::u32string& folder_text = record.folder_text;
    OpenedFolder opened = context.file_system.open_folder(encode_entry_name(folder_text));
    std::u32string reason;
    EntryIdentity identity;
    if (opened.error != 0) {
        reason = system_error_text(opened.error, folder_text);
    } else if (const int error = opened.folder->identity(identity); error != 0) {
        reason = system_error_text(error, folder_text);
    } else if (identity != record.folder) {
        reason = U"The folder was moved or replaced since the renames; nothing was renamed back.";
    }
    if (reason.empty()) {
        return std::move(opened.folder);
    }
    context.dialogs.show_error(U"Error",
                               U"Cannot undo the renames in:\n" + folder_text + U"\n\n" + reason);
    return nullptr;
}

// Renames one entry back to its old name, exactly, provided its new name is
// still that entry and the old name is free. Returns whether it did.
bool restore(PassContext& context, Folder& folder, NoReplaceRename& renamer,
             const RenameRecord& record, const RenameRecord::Rename& rename) {
    const std::u32string old_name = decode_entry_name(rename.old_name);
    const std::u32string new_name = decode_entry_name(rename.new_name);
    const std::u32string new_path = join_path(record.folder_text, new_name);
    const std::string new_bytes(rename.new_name);
    const std::string old_bytes(rename.old_name);

    EntryStatus now;
    if (const int error = folder.stat_entry(new_bytes, now); error != 0) {
        log_entry_error(context, new_name, system_error_text(error, new_path));
        return false;
    }
    if (now.identity != rename.entry) {
        log_entry_error(
            context, new_name,
            U"another entry has this name now; " + quote_path(old_name) + U" is not restored");
        return false;
    }
    const NoReplaceRename::Result result = renamer.rename(new_bytes, old_bytes);
    const std::u32string old_path = join_path(record.folder_text, old_name);
    if (result.error == EEXIST) {
        log_entry_error(context, new_name,
                        U"the old name " + quote_path(old_name) + U" is taken now");
    } else if (result.error != 0) {
        log_entry_error(context, new_name, result.error_text(new_path, old_path));
    } else {
        context.view.log_message(U"Restored: " + new_name + U"  \u2192  " + old_name,
                                 LogTag::success);
        return true;
    }
    return false;
}

}  // namespace

void undo_rename(PassContext& context, RenameRecord& record, const CleanName& clean_name) {
    context.view.set_directory_text(record.folder_text);
    context.view.clear_log();
    const std::unique_ptr<Folder> folder = open_same_folder(context, record);
    if (!folder) {
        return;
    }

    Counters counters;
    NoReplaceRename renamer(*folder);
    const std::size_t total = record.size();
    std::size_t done = 0;
    while (!record.empty()) {
        if (context.progress.take_stop_request()) {
            log_stop(context, done, total);
            break;
        }
        if (restore(context, *folder, renamer, record, record.last())) {
            ++counters.restored;
        } else {
            ++counters.errors;
        }
        record.remove_last();
        ++done;
        context.progress.report(PassProgress::Stage::restoring, done, total);
    }

    preview_files(context, clean_name);
    report_summary(context, U"--- " + decimal(counters.restored) + U" Files Restored. Errors: " +
                                decimal(counters.errors) + U" ---");
}

void undo_rename(PassContext& context, RenameRecord& record) {
    undo_rename(context, record, sanitize_filename);
}

}  // namespace velmora
