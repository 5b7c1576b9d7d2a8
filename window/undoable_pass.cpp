#include "window/undoable_pass.h"

#include "passes/rename_journal.h"

#include <memory>
#include <optional>
#include <utility>

namespace velmora {

UndoablePass::UndoablePass(std::string journal_directory)
    : journal_directory_(std::move(journal_directory)) {}

void UndoablePass::rename(const PassRequest& request, PassSink& sink) {
    RenameJournal journal(journal_directory_, [&sink](const Why& why) {
        sink.report(LogLine{.kind = LogLine::Kind::journal_unwritable, .why = why});
    });
    PassRequest journalled = request;
    journalled.journal = &journal;
    apply_rename(journalled, sink, &pass_record_);
}

void UndoablePass::renamed() {
    if (!pass_record_.empty()) record_ = std::move(pass_record_);
    pass_record_ = RenameRecord();
}

void UndoablePass::look_up(const PassRequest& request) {
    found_ = RenameRecord();
    const std::u32string& folder_text = request.folder;
    if (folder_text.empty()) return;
    // By its path, without touching the folder again: the undo checks that
    // each folder and entry is still the one renamed.
    const std::optional<JournalSummary> last = last_pass_in(journal_directory_, folder_text);
    // Already offered, or nothing left to undo.
    if (!last || last->left == 0 || last->path == record_.journal_path()) return;
    // The pass in hand came later in the same folder (its journal could not
    // be written): the older pass is not the last one there.
    if (!record_.empty() && record_.started() > last->started &&
        absolute_folder(record_.folder_text()) == absolute_folder(folder_text)) {
        return;
    }
    if (read_journal(last->path, found_) != 0) {
        found_ = RenameRecord();
        return;
    }
    found_.set_folder_text(folder_text);
}

void UndoablePass::looked_up() {
    if (!found_.empty()) record_ = std::move(found_);
    found_ = RenameRecord();
}

void UndoablePass::undo(const PassRequest& request, PassSink& sink) {
    undo_rename(request, sink, record_);
}

}  // namespace velmora
