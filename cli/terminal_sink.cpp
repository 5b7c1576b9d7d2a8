#include "cli/terminal_sink.h"

#include "names/display_filter.h"
#include "names/entry_name.h"
#include "names/name_parts.h"

#include <utility>

namespace velmora {

TerminalSink::TerminalSink(Terminal& terminal, std::u32string folder_text,
                           std::u32string relative_folder,
                           std::optional<std::u32string> path_prefix)
    : terminal_(terminal),
      folder_text_(std::move(folder_text)),
      relative_folder_(std::move(relative_folder)),
      path_prefix_(path_prefix ? std::move(*path_prefix) : join_path(folder_text_, U"")) {}

void TerminalSink::report(PassEvent event) {
    struct Shown {
        TerminalSink& sink;
        void operator()(const LogLine& line) const { sink.show(line); }
        void operator()(const PassBox& box) const { sink.show(box); }
        // The list, the progress and the emptying of the window's list and
        // log have nothing to show on a terminal.
        void operator()(const NeedsFixRows&) const {}
        void operator()(const PassProgress&) const {}
        void operator()(const ListCleared&) const {}
        void operator()(const PreviewEnded&) const {}
        void operator()(const LogCleared&) const {}
    };
    std::visit(Shown{*this}, event);
}

bool TerminalSink::recorded(const LogLine& line) {
    Record record;
    switch (line.kind) {
        case LogLine::Kind::renamed:
            if (!terminal_.records_renames()) return false;
            record.action = "renamed";
            record.new_name = encode_entry_name(line.other);
            break;
        case LogLine::Kind::error:
        case LogLine::Kind::sanitize_error:
        case LogLine::Kind::preview_error:
            if (!terminal_.records_everything()) return false;
            showed_error_ = true;
            record.action = "error";
            record.reason = english_text(line.why);
            break;
        case LogLine::Kind::restored:
            // In JSON, an undo's restored entries are records.
            if (!terminal_.records_everything()) return false;
            record.action = "restored";
            record.new_name = encode_entry_name(line.other);
            break;
        case LogLine::Kind::not_entered:
        case LogLine::Kind::stopped:
        case LogLine::Kind::stopped_listing:
        case LogLine::Kind::stopped_tree:
        case LogLine::Kind::left_out:
        case LogLine::Kind::renamed_summary:
        case LogLine::Kind::restored_summary:
        case LogLine::Kind::undone_already:
        case LogLine::Kind::journal_unwritable:
        case LogLine::Kind::journal_undo_unnoted:
        case LogLine::Kind::journal_problem:
        case LogLine::Kind::journals_pruned:
        case LogLine::Kind::cut_short:
        case LogLine::Kind::still_refused:
            return false;
    }
    record.path = encode_entry_name(line.folder_itself ? folder_text_ : path_prefix_ + line.name);
    terminal_.record(record);
    return true;
}

void TerminalSink::show(const LogLine& line) {
    if (recorded(line)) return;
    // The command prints one summary for all its folders; in JSON, an
    // undo's summary too.
    if (line.kind == LogLine::Kind::renamed_summary) {
        renamed_ += line.count;
        errors_ += line.total;
        return;
    }
    if (line.kind == LogLine::Kind::restored_summary && terminal_.records_everything()) {
        restored_ += line.count;
        errors_ += line.total;
        return;
    }
    if (line.is_entry_outcome() && !line.folder_itself && !relative_folder_.empty()) {
        // The entry named by its path from the folder the user gave.
        LogLine named = line;
        named.name.insert(0, relative_folder_);
        print(english_text(named), line.tag());
        return;
    }
    print(english_text(line), line.tag());
}

void TerminalSink::print(std::u32string_view line, LogTag tag) {
    switch (tag) {
        case LogTag::error:
            showed_error_ = true;
            if (terminal_.records_everything()) {
                Record record;
                record.action = "error";
                record.reason = line;
                terminal_.record(record);
                return;
            }
            terminal_.print_error(line);
            return;
        case LogTag::summary:
            terminal_.print(line, LineKind::summary);
            return;
        case LogTag::success:
            terminal_.print(line, LineKind::success);
            return;
        case LogTag::none:
        case LogTag::note:
            terminal_.print(line);
            return;
    }
}

void TerminalSink::show(const PassBox& box) {
    showed_error_ = true;
    showed_box_ = true;
    if (terminal_.records_everything()) {
        Record record;
        record.action = "error";
        record.path = encode_entry_name(folder_text_);
        record.reason =
            box.kind == PassBox::Kind::no_folder ? english_text(box) : english_text(box.why);
        terminal_.record(record);
        return;
    }
    // Each line of the box is one line on the terminal; the folder's text
    // stays on its one line, whatever it holds.
    PassBox shown = box;
    shown.folder = tk_safe(box.folder);
    const std::u32string text = english_text(shown);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(U'\n', start);
        terminal_.print_error(std::u32string_view(text).substr(start, end - start));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
}

}  // namespace velmora
