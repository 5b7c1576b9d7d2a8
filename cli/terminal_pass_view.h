#pragma once

#include "cli/terminal.h"
#include "passes/pass_view.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The window of a pass, played by the terminal for one PATH of a
// command-line run. Log lines go out as the window's log shows them, each
// entry named by its path relative to the folder the user gave: successes and
// plain lines on standard output, errors on standard error. The list and the
// status line have nothing to show on a terminal. In the forms for scripts,
// renames (and in JSON everything) go out as records instead, each entry
// named by `path_prefix` and its path from the folder (by default the
// folder's path and '/'), the folder itself by `folder_text`.
class TerminalView final : public PassView {
public:
    TerminalView(Terminal& terminal, std::u32string folder_text, std::u32string relative_folder,
                 std::optional<std::u32string> path_prefix = std::nullopt);

    std::u32string directory_text() const override { return folder_text_; }
    void set_directory_text(std::u32string_view) override {}
    void clear_list() override {}
    void append_rows(NeedsFixRows) override {}
    void show_needing_fix(std::size_t) override {}
    void clear_log() override {}
    void log_message(std::u32string_view message, LogTag tag) override;
    void log_line(const LogLine& line) override;
    void set_status(std::u32string_view) override {}
    void entry_outcome(const EntryOutcome& outcome) override;

    // What the pass's summary told; the command sums these over every folder.
    std::uint64_t renamed() const { return renamed_; }
    std::uint64_t errors() const { return errors_; }
    // Whether any line went to standard error.
    bool showed_error() const { return showed_error_; }

private:
    Terminal& terminal_;
    std::u32string folder_text_;
    std::u32string relative_folder_;
    std::u32string path_prefix_;
    bool outcome_recorded_ = false;  // the log line that follows says nothing new
    std::uint64_t renamed_ = 0;
    std::uint64_t errors_ = 0;
    bool showed_error_ = false;
};

// The message boxes of a pass on one folder, as lines on standard error. The
// folder's path in a message passes the display filter as one piece, so that
// it stays on one line even when a name in it holds a line feed.
class TerminalDialogs final : public Dialogs {
public:
    TerminalDialogs(Terminal& terminal, std::u32string folder_text);

    void show_box(const PassBox& box) override;
    void show_information(std::u32string_view title, std::u32string_view message) override;
    // There is no one to ask.
    std::u32string choose_directory() override { return {}; }

    bool showed_error() const { return showed_error_; }

private:
    Terminal& terminal_;
    std::u32string folder_text_;
    bool showed_error_ = false;
};

}  // namespace velmora
