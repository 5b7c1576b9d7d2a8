#pragma once

#include "passes/destination_setting.h"
#include "passes/file_system.h"
#include "passes/pass_progress.h"
#include "passes/pass_view.h"
#include "passes/rename_record.h"

#include <functional>
#include <string>
#include <unordered_set>

namespace velmora {

// Everything a pass works on: the window, its dialogs, the file system and
// what shows its progress; and where a rename pass that fills a record writes
// it down, if anywhere; and where the entries are going.
struct PassContext {
    PassView& view;
    Dialogs& dialogs;
    FileSystem& file_system;
    PassProgress& progress = no_progress();
    RenameJournal* journal = nullptr;
    DestinationSetting destination = {};
};

// Opens the directory chooser; a chosen folder goes into the folder field and
// is previewed at once.
void browse_directory(PassContext& context);
// The same with the preview to run, of the folder alone or of its tree.
void browse_directory(PassContext& context, const std::function<void(PassContext&)>& preview);

// Lists the folder named in the folder field and shows every entry whose name
// the cleaning rules would change. Changes nothing on disk.
void preview_files(PassContext& context);

// Entries the user left out of a rename pass, by their exact names.
using LeftOut = std::unordered_set<std::string>;

// Renames every entry whose name is not clean, logs each outcome, refreshes the
// list and reports a summary. Never replaces an existing entry. Given a
// record, fills it with what the pass did, so that it can be undone. Entries
// named in `left_out` keep their names; one line before the summary counts them.
void apply_rename(PassContext& context, RenameRecord* record = nullptr,
                  const LeftOut* left_out = nullptr);

// The same two passes over the folder and every folder below it, never
// through a symbolic link and never into another mount. Rows and log lines
// name entries by their path from the folder; a folder's entries are renamed
// before the folder itself; one summary counts the whole tree. Given a
// record, the rename pass fills it with the renames of every folder, so that
// the whole tree can be undone.
void preview_tree(PassContext& context);
void apply_rename_tree(PassContext& context, const LeftOut* left_out = nullptr,
                       RenameRecord* record = nullptr);

// Renames back what a rename pass did, last rename first, in the folder where
// it ran and only where each new name is still the entry that pass renamed;
// logs each outcome, refreshes the list and reports a summary. Each rename
// dealt with leaves the record, so a stopped undo can be taken up again.
void undo_rename(PassContext& context, RenameRecord& record);

}  // namespace velmora
