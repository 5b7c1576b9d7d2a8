#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace velmora {

// What a line reports, which sets its colour.
enum class LineKind { plain, success, error, warning, summary };

// Where the command line writes, and whether each stream gets colours.
struct TerminalSettings {
    bool color_out = false;
    bool color_err = false;
};

// Standard output and standard error of a command-line run. Lines for
// standard output are gathered and written in large blocks; before anything
// goes to standard error, what was gathered is written out, so that the two
// keep their order when they share one terminal.
class Terminal {
public:
    Terminal(std::ostream& out, std::ostream& err, TerminalSettings settings);
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // One line on standard output, through the display filter.
    void print(std::u32string_view line, LineKind kind = LineKind::plain);
    // One line on standard error, through the display filter.
    void print_error(std::u32string_view line);
    // Text written as it is, for fixed texts such as the help.
    void print_raw(std::string_view text);
    void print_error_raw(std::string_view text);

    void flush();

private:
    void write_out();

    std::ostream& out_;
    std::ostream& err_;
    TerminalSettings settings_;
    std::string pending_;
};

}  // namespace velmora
