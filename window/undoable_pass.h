#pragma once

#include "passes/passes.h"
#include "passes/rename_record.h"

#include <string>

namespace velmora {

// What Undo Rename undoes: the last rename pass of this window that renamed
// something or, once a folder is opened, the last pass that renamed in it as
// its journal keeps it and that is not undone, from this run or an earlier
// one; once that is undone, the one before it.
//
// The pass methods run on the worker while a pass runs; the others on the
// event thread, once it has ended.
class UndoablePass {
public:
    // Journals are kept in `journal_directory`.
    explicit UndoablePass(std::string journal_directory);

    // Pass: a rename pass, of the folder alone or of its whole tree, that
    // writes its journal as it goes.
    void rename(const PassRequest& request, PassSink& sink);
    // Once it has ended: a pass that renamed something replaces what there
    // was to undo; one that renamed nothing leaves it.
    void renamed();

    // Pass, after a preview: looks for the last pass in the request's folder,
    // by its path, that the journal keeps and that is not undone; tells of
    // journals it cannot read.
    void look_up(const PassRequest& request, PassSink& sink);
    // Once it has ended: such a pass replaces what there was to undo.
    void looked_up();

    // Pass: undoes it, as far as it goes; once all of it is undone, looks up
    // the pass before it in the same folder, which looked_up then offers.
    void undo(const PassRequest& request, PassSink& sink);
    // The folder where it renamed, as its pass was given it.
    const std::u32string& folder_text() const { return record_.folder_text(); }

    // How many renames it undoes.
    std::size_t renames() const { return record_.size(); }

    void forget() { record_ = RenameRecord(); }
    bool empty() const { return record_.empty(); }

private:
    std::string journal_directory_;
    RenameRecord record_;
    RenameRecord pass_record_;  // filled by the pass running
    RenameRecord found_;        // by the look-up running
};

}  // namespace velmora
