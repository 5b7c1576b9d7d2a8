#pragma once

#include "cli/terminal.h"
#include "passes/pass_sink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What a pass reports, shown by the terminal for one PATH of a command-line
// run. Log lines go out in the window's English words, each entry named by
// its path relative to the folder the user gave: successes and plain lines on
// standard output, errors and message boxes (one line for each line of the
// box) on standard error. In the forms for scripts, renames (and in JSON
// everything) go out as records instead, each entry named by `path_prefix`
// and its path from the folder (by default the folder's path and '/'), the
// folder itself by `folder_text`.
class TerminalSink final : public PassSink {
public:
    TerminalSink(Terminal& terminal, std::u32string folder_text, std::u32string relative_folder,
                 std::optional<std::u32string> path_prefix = std::nullopt);

    void report(PassEvent event) override;

    // What the pass's summary told; the command sums these over every folder.
    std::uint64_t renamed() const { return renamed_; }
    std::uint64_t errors() const { return errors_; }
    std::uint64_t restored() const { return restored_; }
    // Whether anything went to standard error.
    bool showed_error() const { return showed_error_; }
    // Whether a message box went there: it ends the pass before its summary.
    bool showed_box() const { return showed_box_; }

private:
    void show(const LogLine& line);
    void show(const PassBox& box);
    // Records the outcome of one entry, when the form for scripts does.
    bool recorded(const LogLine& line);
    void print(std::u32string_view line, LogTag tag);

    Terminal& terminal_;
    std::u32string folder_text_;
    std::u32string relative_folder_;
    std::u32string path_prefix_;
    std::uint64_t renamed_ = 0;
    std::uint64_t errors_ = 0;
    std::uint64_t restored_ = 0;
    bool showed_error_ = false;
    bool showed_box_ = false;
};

}  // namespace velmora
