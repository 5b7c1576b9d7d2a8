#include "window/undoable_pass.h"

#include "passes/rename_journal.h"

#include <memory>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// The window as a rename pass sees it, with the summary's line saying so
// when the journal could not be written: the warning's own line may be far up.
class SummaryOfJournal : public PassView {
public:
    SummaryOfJournal(PassView& view, const RenameJournal& journal)
        : view_(view), journal_(journal) {}

    std::u32string directory_text() const override { return view_.directory_text(); }
    void set_directory_text(std::u32string_view text) override { view_.set_directory_text(text); }
    void clear_list() override { view_.clear_list(); }
    void append_rows(NeedsFixRows rows) override { view_.append_rows(std::move(rows)); }
    void show_needing_fix(std::size_t count) override { view_.show_needing_fix(count); }
    void clear_log() override { view_.clear_log(); }
    void log_message(std::u32string_view message, LogTag tag) override {
        view_.log_message(message, tag);
    }
    void log_line(const LogLine& line) override { view_.log_line(told(line)); }
    void set_status(std::u32string_view text) override { view_.set_status(text); }
    void set_status_line(const LogLine& line) override { view_.set_status_line(told(line)); }
    void entry_outcome(const EntryOutcome& outcome) override { view_.entry_outcome(outcome); }

private:
    LogLine told(const LogLine& line) const {
        if (line.kind != LogLine::Kind::renamed_summary || !journal_.failed()) return line;
        LogLine summary = line;
        summary.detail = U"undo will not outlive the window";
        return summary;
    }

    PassView& view_;
    const RenameJournal& journal_;
};

}  // namespace

UndoablePass::UndoablePass(std::string journal_directory)
    : journal_directory_(std::move(journal_directory)) {}

void UndoablePass::rename(PassContext& context, const LeftOut* left_out, bool tree) {
    const auto log_as = [&context](LogLine::Kind kind) {
        return [&context, kind](std::u32string_view line) {
            context.view.log_line({.kind = kind, .detail = std::u32string(line)});
        };
    };
    RenameJournal journal(journal_directory_, log_as(LogLine::Kind::error_note),
                          U"undo of this pass will not outlive the window");
    journal.set_note(log_as(LogLine::Kind::note));
    SummaryOfJournal view(context.view, journal);
    PassContext in_pass{view, context.dialogs, context.file_system, context.progress, &journal};
    if (tree) {
        apply_rename_tree(in_pass, left_out, &pass_record_);
    } else {
        apply_rename(in_pass, &pass_record_, left_out);
    }
}

void UndoablePass::renamed() {
    if (!pass_record_.empty()) record_ = std::move(pass_record_);
    pass_record_ = RenameRecord();
}

void UndoablePass::look_up(PassContext& context) {
    found_ = RenameRecord();
    const std::u32string folder_text = context.view.directory_text();
    if (folder_text.empty()) return;
    // By its path, without touching the folder again: the undo checks that
    // each folder and entry is still the one renamed.
    const PassesOfFolder passes = passes_in(journal_directory_, folder_text);
    for (const JournalSummary& journal : passes.unreadable) {
        context.view.log_line({.kind = LogLine::Kind::error_note,
                               .detail = journal_problem_text(journal.path, journal.problem)});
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

void UndoablePass::undo(PassContext& context) {
    undo_rename(context, record_);
    // All undone: the pass before it in the folder, if the journal keeps one,
    // is offered next.
    if (record_.empty()) {
        record_ = RenameRecord();
        look_up(context);
    }
}

}  // namespace velmora
