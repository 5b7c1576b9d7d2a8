#include "cli/terminal.h"

#include "cli/terminal_text.h"

namespace velmora {

namespace {

// Written out once this much has gathered: few writes, little memory.
constexpr std::size_t block_size = 1 << 16;

constexpr std::string_view reset = "\x1b[0m";

// ANSI select-graphic-rendition codes for each kind of line.
std::string_view color_of(LineKind kind) {
    switch (kind) {
        case LineKind::success:
            return "\x1b[32m";
        case LineKind::error:
            return "\x1b[31m";
        case LineKind::warning:
            return "\x1b[33m";
        case LineKind::summary:
            return "\x1b[1;34m";
        case LineKind::plain:
            break;
    }
    return {};
}

void append_line(std::string& out, std::u32string_view line, LineKind kind, bool color) {
    const std::string_view code = color && !line.empty() ? color_of(kind) : std::string_view();
    out += code;
    append_terminal_line(out, line);
    if (!code.empty()) out += reset;
    out += '\n';
}

}  // namespace

Terminal::Terminal(std::ostream& out, std::ostream& err, TerminalSettings settings, OutputForm form)
    : out_(out), err_(err), settings_(settings), form_(form) {
    pending_.reserve(block_size);
}

Terminal::~Terminal() {
    flush();
}

void Terminal::record(const Record& record) {
    // Exact bytes: no display filter here.
    pending_ += form_ == OutputForm::json ? json_line(record) : null_record(record);
    if (pending_.size() >= block_size) write_out();
}

void Terminal::print(std::u32string_view line, LineKind kind) {
    if (form_ != OutputForm::text || (kind == LineKind::summary && output_lost())) {
        std::string text;
        append_line(text, line, kind, settings_.color_err);
        print_error_raw(text);
        return;
    }
    append_line(pending_, line, kind, settings_.color_out);
    if (pending_.size() >= block_size) write_out();
}

void Terminal::print_raw(std::string_view text) {
    pending_ += text;
    if (pending_.size() >= block_size) write_out();
}

void Terminal::print_error(std::u32string_view line) {
    std::string text;
    append_line(text, line, LineKind::error, settings_.color_err);
    print_error_raw(text);
}

void Terminal::print_error_raw(std::string_view text) {
    flush();
    err_.write(text.data(), static_cast<std::streamsize>(text.size()));
    err_.flush();
}

void Terminal::flush() {
    write_out();
    out_.flush();
}

bool Terminal::output_lost() {
    flush();
    return !out_;
}

void Terminal::write_out() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

}  // namespace velmora
