#include "cli/terminal_pass_view.h"

#include "names/display_filter.h"
#include "names/entry_name.h"
#include "names/name_parts.h"

#include <array>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// How the passes' log lines that name an entry begin: the name follows at once.
constexpr std::array<std::u32string_view, 4> entry_prefixes = {
    U"Renamed: ", U"ERROR: ", U"SANITIZE ERROR: ", U"PREVIEW ERROR on "};

struct Tally {
    std::uint64_t renamed = 0;
    std::uint64_t errors = 0;
};

// Reads a decimal number at the front of `text` and takes it off.
std::optional<std::uint64_t> take_number(std::u32string_view& text) {
    std::uint64_t number = 0;
    std::size_t digits = 0;
    while (digits < text.size() && digits < 19 && text[digits] >= U'0' && text[digits] <= U'9') {
        number = number * 10 + (text[digits] - U'0');
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    text.remove_prefix(digits);
    return number;
}

bool take_text(std::u32string_view& text, std::u32string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

// The rename pass's summary, "--- N Files Renamed. Errors: M ---".
std::optional<Tally> read_summary(std::u32string_view text) {
    if (!take_text(text, U"--- ")) return std::nullopt;
    const auto renamed = take_number(text);
    if (!renamed || !take_text(text, U" Files Renamed. Errors: ")) return std::nullopt;
    const auto errors = take_number(text);
    if (!errors || text != U" ---") return std::nullopt;
    return Tally{*renamed, *errors};
}

}  // namespace

std::u32string with_relative_folder(std::u32string_view message,
                                    std::u32string_view relative_folder) {
    if (relative_folder.empty()) return std::u32string(message);
    for (const std::u32string_view prefix : entry_prefixes) {
        if (message.starts_with(prefix)) {
            std::u32string line(prefix);
            line += relative_folder;
            line += message.substr(prefix.size());
            return line;
        }
    }
    return std::u32string(message);
}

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
        record.reason = outcome.reason;
    }
    terminal_.record(record);
    outcome_recorded_ = true;
}

void TerminalView::log_line(const LogLine& line) {
    if (terminal_.records_everything()) {
        if (line.kind == LogLine::Kind::restored) {
            Record record;
            record.action = "restored";
            record.path = encode_entry_name(path_prefix_ + line.name);
            record.new_name = encode_entry_name(line.other);
            terminal_.record(record);
            return;
        }
        if (line.kind == LogLine::Kind::restored_summary) {
            restored_ += line.count;
            errors_ += line.total;
            return;
        }
    }
    PassView::log_line(line);
}

void TerminalView::log_message(std::u32string_view message, LogTag tag) {
    // The line that tells an outcome already recorded.
    if (std::exchange(outcome_recorded_, false) &&
        (tag == LogTag::success || tag == LogTag::error)) {
        if (tag == LogTag::error) showed_error_ = true;
        return;
    }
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
            // The command prints one summary for all its folders.
            if (const auto tally = read_summary(message)) {
                renamed_ += tally->renamed;
                errors_ += tally->errors;
                return;
            }
            terminal_.print(message, LineKind::summary);
            return;
        case LogTag::error:
            showed_error_ = true;
            terminal_.print_error(with_relative_folder(message, relative_folder_));
            return;
        case LogTag::success:
            // Most lines of a large pass; in the folder given they need no copy.
            if (relative_folder_.empty()) {
                terminal_.print(message, LineKind::success);
            } else {
                terminal_.print(with_relative_folder(message, relative_folder_), LineKind::success);
            }
            return;
        case LogTag::none:
        case LogTag::note:
            terminal_.print(with_relative_folder(message, relative_folder_));
            return;
    }
}

TerminalDialogs::TerminalDialogs(Terminal& terminal, std::u32string folder_text)
    : terminal_(terminal), folder_text_(std::move(folder_text)) {}

void TerminalDialogs::show_error(std::u32string_view, std::u32string_view message) {
    show(message);
}

void TerminalDialogs::show_warning(std::u32string_view, std::u32string_view message) {
    show(message);
}

void TerminalDialogs::show_information(std::u32string_view, std::u32string_view message) {
    show(message);
}

void TerminalDialogs::show(std::u32string_view message) {
    showed_error_ = true;
    if (terminal_.records_everything()) {
        // The box's last line says why: "Cannot read directory:", the
        // folder, an empty line, the system error text.
        Record record;
        record.action = "error";
        record.path = encode_entry_name(folder_text_);
        record.reason = message.substr(message.rfind(U'\n') + 1);
        terminal_.record(record);
        return;
    }
    std::u32string text(message);
    if (!folder_text_.empty()) {
        const std::size_t at = text.find(folder_text_);
        if (at != std::u32string::npos)
            text.replace(at, folder_text_.size(), tk_safe(folder_text_));
    }
    // Each line of the box is one line on the terminal.
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(U'\n', start);
        terminal_.print_error(std::u32string_view(text).substr(start, end - start));
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
}

}  // namespace velmora
