#pragma once

#include "passes/destination_setting.h"
#include "passes/file_system.h"
#include "passes/pass_sink.h"
#include "passes/rename_record.h"

#include <stop_token>
#include <string>
#include <unordered_set>

namespace velmora {

class RenameJournal;

// Entries the user left out of a rename pass, by their exact path from the
// folder ("name", or "sub/dir/name" in a tree).
using LeftOut = std::unordered_set<std::string>;

// What a pass is asked to do. Nothing of it is read back from the window.
struct PassRequest {
    // The folder, as the user typed or chose it: not trimmed, "~" not
    // expanded, relative to the working folder when relative.
    std::u32string folder;
    // The folder and every folder below it, never through a symbolic link and
    // never into another mount.
    bool subfolders = false;
    // Entries a rename pass leaves as they are; one line before the summary
    // counts them. A preview lists them without a new name and plans the
    // others around them, as the rename pass will.
    LeftOut left_out;
    // The user's Stop: the pass ends after the entry in hand, and a rename
    // pass or an undo still refreshes the list.
    std::stop_token stop;
    // A second Stop, or the window closing: that refresh ends too.
    std::stop_token stop_refresh;
    FileSystem* file_system = &system_file_system();
    // Where a rename pass that fills a record writes it down, if anywhere.
    RenameJournal* journal = nullptr;
    // Where the entries are going, and how names change for it.
    DestinationChoice destination;
    // The folder there, as the destination writes it ("D:\Backup\Photos");
    // empty: "D:\" and the folder's own name.
    std::u32string destination_folder;

    DestinationSetting destination_setting() const { return {destination, destination_folder}; }
};

// Lists the folder and shows every entry whose name the cleaning rules would
// change, of the folder alone or of its tree. Changes nothing on disk.
void preview(const PassRequest& request, PassSink& sink);

// Renames every entry whose name is not clean, logs each outcome, refreshes the
// list and reports a summary. Never replaces an existing entry. Given a
// record, fills it with what the pass did, so that it can be undone. In a
// tree, rows and log lines name entries by their path from the folder; a
// folder's entries are renamed before the folder itself; one summary counts
// the whole tree.
void apply_rename(const PassRequest& request, PassSink& sink, RenameRecord* record = nullptr);

// Renames back what a rename pass did, last rename first, in the folder where
// it ran and only where each new name is still the entry that pass renamed;
// logs each outcome, refreshes the list of the record's folder alone and
// reports a summary. Each rename dealt with leaves the record, so a stopped
// undo can be taken up again. Of the request, only the stops and the file
// system count.
void undo_rename(const PassRequest& request, PassSink& sink, RenameRecord& record);

}  // namespace velmora
