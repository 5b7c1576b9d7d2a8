#include "window/undoable_pass.h"

#include "passes/rename_journal.h"

#include <memory>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// What a rename pass reports, with the summary's line saying so when the
// journal could not be written: the warning's own line may be far up.
class SummaryOfJournal final : public PassSink {
public:
    SummaryOfJournal(PassSink& sink, const RenameJournal& journal)
        : sink_(sink), journal_(journal) {}

    void report(PassEvent event) override {
        if (auto* line = std::get_if<LogLine>(&event);
            line != nullptr && line->kind == LogLine::Kind::renamed_summary) {
            line->undo_lost = journal_.failed();
        }
        sink_.report(std::move(event));
    }

private:
    PassSink& sink_;
    const RenameJournal& journal_;
};

}  // namespace

UndoablePass::UndoablePass(std::string journal_directory)
    : journal_directory_(std::move(journal_directory)) {}

void UndoablePass::rename(const PassRequest& request, PassSink& sink) {
    RenameJournal journal(journal_directory_, [&sink](const LogLine& line) { sink.report(line); });
    SummaryOfJournal told(sink, journal);
    PassRequest journalled = request;
    journalled.journal = &journal;
    apply_rename(journalled, told, &pass_record_);
}

void UndoablePass::renamed() {
    if (!pass_record_.empty()) record_ = std::move(pass_record_);
    pass_record_ = RenameRecord();
}

void UndoablePass::look_up(const PassRequest& request, PassSink& sink) {
    found_ = RenameRecord();
    const std::u32string& folder_text = request.folder;
    if (folder_text.empty()) return;
    // By its path, without touching the folder again: the undo checks that
    // each folder and entry is still the one renamed.
    const PassesOfFolder passes = passes_in(journal_directory_, folder_text);
    for (const JournalSummary& journal : passes.unreadable) {
        sink.report(journal_problem_line(journal.path, journal.problem));
    }
    const std::optional<JournalSummary>& last = passes.to_undo;
    // Already offered, or nothing left to undo.
    if (!last || last->path == record_.journal_path()) return;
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
    // All undone: the pass before it in the folder, if the journal keeps one,
    // is offered next.
    if (record_.empty()) {
        record_ = RenameRecord();
        look_up(request, sink);
    }
}

}  // namespace velmora
