#pragma once

#include "cli/command_options.h"
#include "cli/records.h"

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
// keep their order when they share one terminal. In the forms for scripts,
// standard output holds records only and text lines go to standard error.
class Terminal {
public:
    Terminal(std::ostream& out, std::ostream& err, TerminalSettings settings,
             OutputForm form = OutputForm::text);

    OutputForm form() const { return form_; }
    // Whether renames, or everything, go out as records.
    bool records_renames() const { return form_ != OutputForm::text; }
    bool records_everything() const { return form_ == OutputForm::json; }
    // One record on standard output, in the form asked for; not in the text form.
    void record(const Record& record);

    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // One line on standard output (standard error in the forms for scripts),
    // through the display filter. A summary line goes to standard error once
    // standard output cannot be written, as when its reader has gone.
    void print(std::u32string_view line, LineKind kind = LineKind::plain);
    // One line on standard error, through the display filter.
    void print_error(std::u32string_view line);
    // Text written as it is, for fixed texts such as the help.
    void print_raw(std::string_view text);
    void print_error_raw(std::string_view text);

    void flush();

private:
    void write_out();
    // Whether standard output has failed, once what was gathered is written.
    bool output_lost();

    std::ostream& out_;
    std::ostream& err_;
    TerminalSettings settings_;
    OutputForm form_;
    std::string pending_;
};

}  // namespace velmora
