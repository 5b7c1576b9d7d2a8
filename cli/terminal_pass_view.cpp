#include "cli/terminal_pass_view.h"

#include "names/display_filter.h"
#include "names/entry_name.h"
#include "names/name_parts.h"

#include <optional>
#include <utility>

namespace velmora {

TerminalView::TerminalView(Terminal& terminal, std::u32string folder_text,
                           std::u32string relative_folder,
                           std::optional<std::u32string> path_prefix)
    : terminal_(terminal),
      folder_text_(std::move(folder_text)),
      relative_folder_(std::move(relative_folder)),
      path_prefix_(path_prefix ? std::move(*path_prefix) : join_path(folder_text_, U"")) {}

void TerminalView::entry_outcome(const EntryOutcome& outcome) {
    const bool renamed = outcome.kind == EntryOutcome::Kind::renamed;
    if (renamed ? !terminal_.records_renames() : !terminal_.records_everything()) return;
    Record record;
    record.action = renamed ? "renamed" : "error";
    // An empty name is the folder given itself.
    record.path = encode_entry_name(
        outcome.name.empty() ? folder_text_ : path_prefix_ + std::u32string(outcome.name));
    if (renamed) {
        record.new_name = encode_entry_name(outcome.new_name);
    } else {
        record.reason = english_text(*outcome.reason);
    }
    terminal_.record(record);
    outcome_recorded_ = true;
}

void TerminalView::log_line(const LogLine& line) {
    // The line that tells an outcome already recorded.
    if (std::exchange(outcome_recorded_, false) &&
        (line.tag() == LogTag::success || line.tag() == LogTag::error)) {
        if (line.tag() == LogTag::error) showed_error_ = true;
        return;
    }
    // The command prints one summary for all its folders.
    if (line.kind == LogLine::Kind::renamed_summary) {
        renamed_ += line.count;
        errors_ += line.total;
        return;
    }
    if (line.is_entry_outcome() && !relative_folder_.empty()) {
        // The entry named by its path from the folder the user gave.
        LogLine named = line;
        named.name.insert(0, relative_folder_);
        log_message(english_text(named), line.tag());
        return;
    }
    log_message(english_text(line), line.tag());
}

void TerminalView::log_message(std::u32string_view message, LogTag tag) {
    if (tag == LogTag::error && terminal_.records_everything()) {
        showed_error_ = true;
        Record record;
        record.action = "error";
        record.reason = message;
        terminal_.record(record);
        return;
    }
    switch (tag) {
        case LogTag::summary:
            terminal_.print(message, LineKind::summary);
            return;
        case LogTag::error:
            showed_error_ = true;
            terminal_.print_error(message);
            return;
        case LogTag::success:
            terminal_.print(message, LineKind::success);
            return;
        case LogTag::none:
        case LogTag::note:
            terminal_.print(message);
            return;
    }
}

TerminalDialogs::TerminalDialogs(Terminal& terminal, std::u32string folder_text)
    : terminal_(terminal), folder_text_(std::move(folder_text)) {}

void TerminalDialogs::show_box(const PassBox& box) {
    showed_error_ = true;
    if (terminal_.records_everything()) {
        Record record;
        record.action = "error";
        record.path = encode_entry_name(folder_text_);
        record.reason =
            box.kind == PassBox::Kind::no_folder ? english_text(box) : english_text(box.why);
        terminal_.record(record);
        return;
    }
    switch (box.kind) {
        case PassBox::Kind::no_folder:
            terminal_.print_error(english_text(box));
            return;
        case PassBox::Kind::cannot_read_folder:
            terminal_.print_error(U"Cannot read directory:");
            break;
        case PassBox::Kind::cannot_undo:
            terminal_.print_error(U"Cannot undo the renames in:");
            break;
    }
    // Each line of the box is one line on the terminal.
    terminal_.print_error(tk_safe(box.folder));
    terminal_.print_error(U"");
    terminal_.print_error(english_text(box.why));
}

void TerminalDialogs::show_information(std::u32string_view, std::u32string_view message) {
    showed_error_ = true;
    terminal_.print_error(message);
}

}  // namespace velmora
