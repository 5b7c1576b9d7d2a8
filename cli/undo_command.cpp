#include "cli/commands.h"

#include "cli/terminal_sink.h"
#include "names/entry_name.h"
#include "names/system_error_text.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "passes/rename_journal.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace velmora {

namespace {

std::u32string ascii(const std::string& text) {
    return std::u32string(text.begin(), text.end());
}

// A pass's start as local time, "2026-05-14 10:32:07".
std::u32string local_time(FileTime time) {
    const std::time_t seconds = static_cast<std::time_t>(time / 1'000'000'000);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return ascii(std::string(text, length));
}

// A pass's start in UTC for scripts, "2026-05-14T08:32:07Z".
std::u32string utc_time(FileTime time) {
    const std::time_t seconds = static_cast<std::time_t>(time / 1'000'000'000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return ascii(std::string(text, length));
}

// Whether a pass can still be undone, in the words of --json.
std::u32string_view state_word(const JournalSummary& journal) {
    if (journal.renames == 0) return U"nothing to undo";
    if (journal.left == 0) return U"undone";
    if (journal.left == journal.renames) return U"can be undone";
    return U"partly undone";
}

std::u32string state_of(const JournalSummary& journal) {
    std::u32string state =
        journal.renames != 0 && journal.left != 0 && journal.left != journal.renames
            ? grouped(journal.left) + U" left to undo"
            : std::u32string(state_word(journal));
    // A pass cut short, by a crash or a kill: its journal ends before the pass did.
    if (!journal.ended) state += U", cut short";
    return state;
}

// An error of the undo itself: a record in JSON, else a line on standard error.
void report_error(Terminal& terminal, std::u32string_view text, const std::string& path,
                  int error_number = 0) {
    if (terminal.records_everything()) {
        terminal.record({.action = "error",
                         .path = path,
                         .reason = std::u32string(text),
                         .error_number = error_number});
    } else {
        terminal.print_error(text);
    }
}

// The errno of a journal that cannot be read, when a call failed.
int error_number_of(const JournalProblem& problem) {
    return problem.kind == JournalProblem::Kind::system_error ? problem.error : 0;
}

void record_summary(Terminal& terminal, std::uint64_t restored, std::uint64_t errors) {
    if (!terminal.records_everything()) return;
    terminal.record({.action = "summary", .fields = {{"errors", errors}, {"restored", restored}}});
}

// The status of the folder at `path`, or nothing, said as the window says it.
std::optional<EntryStatus> folder_status(Terminal& terminal, FileSystem& file_system,
                                         const std::string& path, Outcome& outcome) {
    const std::u32string path_text = decode_entry_name(path);
    EntryStatus folder;
    const OpenedFolder opened = file_system.open_folder(path);
    const int error = opened.error != 0 ? opened.error : opened.folder->stat_entry(".", folder);
    if (error != 0) {
        TerminalSink(terminal, path_text, U"")
            .report(PassBox{.kind = PassBox::Kind::cannot_read_folder,
                            .folder = path_text,
                            .why = {.error = error, .path = path_text}});
        outcome.errors = true;
        record_summary(terminal, 0, 1);
        return std::nullopt;
    }
    return folder;
}

// Undoes the pass of `journal` in the folder at `path_text`.
// `errors` counts those the undo met before it.
void undo_journal(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                  const std::string& journal, std::u32string path_text, Outcome& outcome,
                  std::uint64_t errors = 0) {
    RenameRecord record;
    JournalProblem problem;
    if (read_journal(journal, record, &problem) != 0) {
        report_error(terminal, english_text(journal_problem_line(journal, problem)), journal,
                     error_number_of(problem));
        outcome.errors = true;
        record_summary(terminal, 0, errors + 1);
        return;
    }
    TerminalSink sink(terminal, path_text, U"");
    PassRequest request;
    request.folder = path_text;
    request.file_system = &file_system;
    // A signal stops the undo after the entry in hand, as Stop does in the window.
    request.stop = stop;
    // The folder found by its identity, by the path it has now.
    record.set_folder_text(std::move(path_text));
    undo_rename(request, sink, record);
    if (sink.showed_error()) outcome.errors = true;
    // A box ends the undo before its own summary.
    record_summary(terminal, sink.restored(), errors + sink.errors() + (sink.showed_box() ? 1 : 0));
}

}  // namespace

void undo_path(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
               const std::string& path, Outcome& outcome) {
    const std::u32string path_text = decode_entry_name(path);
    const std::optional<EntryStatus> folder = folder_status(terminal, file_system, path, outcome);
    if (!folder) return;
    const PassesOfFolder passes = passes_in(journal_directory(), folder->identity);
    // Journals that cannot be read may be this folder's: each is named.
    bool own_unreadable = false;
    std::uint64_t errors = 0;
    for (const JournalSummary& journal : passes.unreadable) {
        report_error(terminal, english_text(journal_problem_line(journal.path, journal.problem)),
                     journal.path, error_number_of(journal.problem));
        own_unreadable = own_unreadable || journal.folder == folder->identity;
    }
    if (!passes.to_undo) {
        if (own_unreadable) {
            // Its pass comes before any older one.
            outcome.errors = true;
            ++errors;
        } else if (!passes.newest) {
            report_error(
                terminal,
                U"No rename pass in " + quote_path(path_text) + U" is kept in the journal.", path);
            outcome.errors = true;
            ++errors;
        } else if (passes.newest->renames == 0) {
            terminal.print(U"The last rename pass in " + quote_path(path_text) +
                           U" was cut short before its journal kept a rename.");
        } else {
            terminal.print(U"The last rename pass in " + quote_path(path_text) +
                           U" is undone already.");
        }
        record_summary(terminal, 0, errors);
        return;
    }
    undo_journal(terminal, file_system, stop, passes.to_undo->path, path_text, outcome, errors);
}

void undo_numbered_pass(Terminal& terminal, FileSystem& file_system, std::stop_token stop,
                        std::size_t number, Outcome& outcome) {
    const std::vector<JournalSummary> journals = list_journals(journal_directory());
    const std::u32string numbered = U"Rename pass " + ascii(std::to_string(number));
    if (number > journals.size()) {
        report_error(terminal,
                     U"No rename pass numbered " + ascii(std::to_string(number)) +
                         U" is kept in the journal (see --undo --list).",
                     "");
        outcome.errors = true;
        record_summary(terminal, 0, 1);
        return;
    }
    const JournalSummary& journal = journals[number - 1];
    if (journal.problem) {
        report_error(terminal, english_text(journal_problem_line(journal.path, journal.problem)),
                     journal.path, error_number_of(journal.problem));
        outcome.errors = true;
        record_summary(terminal, 0, 1);
        return;
    }
    if (journal.left == 0) {
        terminal.print(numbered + (journal.renames == 0
                                       ? U" was cut short before its journal kept a rename."
                                       : U" is undone already."));
        record_summary(terminal, 0, 0);
        return;
    }
    // In its folder by the path it had, only while that is still the folder.
    const std::string path = encode_entry_name(journal.folder_text);
    const std::optional<EntryStatus> folder = folder_status(terminal, file_system, path, outcome);
    if (!folder) return;
    if (folder->identity != journal.folder) {
        report_error(terminal,
                     numbered + U" ran in a folder that is no longer at " +
                         quote_path(journal.folder_text) +
                         U"; undo it from where that folder is now: velmora --undo FOLDER",
                     path);
        outcome.errors = true;
        record_summary(terminal, 0, 1);
        return;
    }
    undo_journal(terminal, file_system, stop, journal.path, journal.folder_text, outcome);
}

void list_passes(Terminal& terminal) {
    const std::string directory = journal_directory();
    const std::vector<JournalSummary> journals = list_journals(directory);
    if (journals.empty()) {
        terminal.print(U"No rename pass is kept in " + quote_path(decode_entry_name(directory)) +
                       U".");
        return;
    }
    // Numbered newest first, as --undo --pass takes them.
    std::uint64_t number = 0;
    for (const JournalSummary& journal : journals) {
        ++number;
        if (terminal.records_everything()) {
            if (journal.problem) {
                terminal.record(
                    {.action = "error",
                     .path = journal.path,
                     .reason = english_text(journal_problem_line(journal.path, journal.problem)),
                     .error_number = error_number_of(journal.problem),
                     .fields = {{"number", number}}});
                continue;
            }
            terminal.record({.action = "pass",
                             .folder = encode_entry_name(journal.folder_text),
                             .fields = {{"number", number},
                                        {"started", utc_time(journal.started)},
                                        {"renames", journal.renames},
                                        {"left", journal.left},
                                        {"state", std::u32string(state_word(journal))},
                                        {"cut_short", !journal.ended}}});
            continue;
        }
        std::u32string line = ascii(std::to_string(number)) + U"  ";
        if (journal.problem) {
            line += english_text(journal_problem_line(journal.path, journal.problem));
        } else {
            line += local_time(journal.started) + U"  " + grouped(journal.renames) +
                    (journal.renames == 1 ? U" rename" : U" renames") + U"  " + state_of(journal) +
                    U"  " + journal.folder_text;
        }
        terminal.print(line);
    }
}

}  // namespace velmora
