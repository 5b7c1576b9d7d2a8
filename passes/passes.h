#pragma once

#include "passes/file_system.h"
#include "passes/pass_progress.h"
#include "passes/pass_view.h"
#include "passes/rename_record.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace velmora {

// Everything a pass works on: the window, its dialogs, the file system and
// what shows its progress; and where a rename pass that fills a record writes
// it down, if anywhere.
struct PassContext {
    PassView& view;
    Dialogs& dialogs;
    FileSystem& file_system;
    PassProgress& progress = no_progress();
    RenameJournal* journal = nullptr;
};

// Opens the directory chooser; a chosen folder goes into the folder field and
// is previewed at once.
void browse_directory(PassContext& context);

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

// The same for one folder of a pass over a tree, in the folder field: its
// renames join `record`, which the caller has started for the tree's top
// folder and ends once the walk is done, as those of the folder at
// `relative_folder` from the top (exact bytes, names joined by '/', "" for the
// top itself, as the path is when the folder's renames are made).
void apply_rename_in(PassContext& context, RenameRecord& record, std::string_view relative_folder);

// Renames back what a rename pass did, last rename first, in the folder where
// it ran and only where each new name is still the entry that pass renamed;
// logs each outcome, refreshes the list and reports a summary. Each rename
// dealt with leaves the record, so a stopped undo can be taken up again.
void undo_rename(PassContext& context, RenameRecord& record);

}  // namespace velmora
