#pragma once

#include "passes/file_system.h"
#include "passes/pass_progress.h"
#include "passes/pass_view.h"

namespace velmora {

// Everything a pass works on: the window, its dialogs, the file system and
// what shows its progress.
struct PassContext {
    PassView& view;
    Dialogs& dialogs;
    FileSystem& file_system;
    PassProgress& progress = no_progress();
};

// Opens the directory chooser; a chosen folder goes into the folder field and
// is previewed at once.
void browse_directory(PassContext& context);

// Lists the folder named in the folder field and shows every entry whose name
// the cleaning rules would change. Changes nothing on disk.
void preview_files(PassContext& context);

// Renames every entry whose name is not clean, logs each outcome, refreshes the
// list and reports a summary. Never replaces an existing entry.
void apply_rename(PassContext& context);

}  // namespace velmora
