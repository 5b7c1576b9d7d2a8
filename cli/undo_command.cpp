#include "cli/commands.h"

#include "cli/terminal_pass_view.h"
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

std::u32string state_of(const JournalSummary& journal) {
    std::u32string state;
    if (journal.renames == 0) {
        state = U"nothing to undo";
    } else if (journal.left == 0) {
        state = U"undone";
    } else if (journal.left == journal.renames) {
        state = U"can be undone";
    } else {
        state = grouped(journal.left) + U" left to undo";
    }
    // A pass cut short, by a crash or a kill: its journal ends before the pass did.
    if (!journal.ended) state += U", cut short";
    return state;
}

// The status of the folder at `path`, or nothing, said as the window says it.
std::optional<EntryStatus> folder_status(Terminal& terminal, FileSystem& file_system,
                                         const std::string& path, Outcome& outcome) {
    const std::u32string path_text = decode_entry_name(path);
    EntryStatus folder;
    const OpenedFolder opened = file_system.open_folder(path);
    const int error = opened.error != 0 ? opened.error : opened.folder->stat_entry(".", folder);
    if (error != 0) {
        TerminalDialogs(terminal, path_text)
            .show_error(U"Error", U"Cannot read directory:\n" + path_text + U"\n\n" +
                                      system_error_text(error, path_text));
        outcome.errors = true;
        return std::nullopt;
    }
    return folder;
}

// Undoes the pass of `journal` in the folder at `path_text`.
void undo_journal(Terminal& terminal, FileSystem& file_system, const std::string& journal,
                  std::u32string path_text, Outcome& outcome) {
    RenameRecord record;
    JournalProblem problem;
    if (read_journal(journal, record, &problem) != 0) {
        terminal.print_error(journal_problem_text(journal, problem));
        outcome.errors = true;
        return;
    }
    TerminalView view(terminal, path_text, U"");
    TerminalDialogs dialogs(terminal, path_text);
    // The folder found by its identity, by the path it has now.
    record.set_folder_text(std::move(path_text));
    PassContext context{view, dialogs, file_system};
    undo_rename(context, record);
    if (view.showed_error() || dialogs.showed_error()) outcome.errors = true;
}

}  // namespace

void undo_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
               Outcome& outcome) {
    const std::u32string path_text = decode_entry_name(path);
    const std::optional<EntryStatus> folder = folder_status(terminal, file_system, path, outcome);
    if (!folder) return;
    const PassesOfFolder passes = passes_in(journal_directory(), folder->identity);
    // Journals that cannot be read may be this folder's: each is named.
    bool own_unreadable = false;
    for (const JournalSummary& journal : passes.unreadable) {
        terminal.print_error(journal_problem_text(journal.path, journal.problem));
        own_unreadable = own_unreadable || journal.folder == folder->identity;
    }
    if (!passes.to_undo) {
        if (own_unreadable) {
            // Its pass comes before any older one.
            outcome.errors = true;
        } else if (!passes.newest) {
            terminal.print_error(U"No rename pass in " + quote_path(path_text) +
                                 U" is kept in the journal.");
            outcome.errors = true;
        } else if (passes.newest->renames == 0) {
            terminal.print(U"The last rename pass in " + quote_path(path_text) +
                           U" was cut short before its journal kept a rename.");
        } else {
            terminal.print(U"The last rename pass in " + quote_path(path_text) +
                           U" is undone already.");
        }
        return;
    }
    undo_journal(terminal, file_system, passes.to_undo->path, path_text, outcome);
}

void undo_numbered_pass(Terminal& terminal, FileSystem& file_system, std::size_t number,
                        Outcome& outcome) {
    const std::vector<JournalSummary> journals = list_journals(journal_directory());
    const std::u32string numbered = U"Rename pass " + ascii(std::to_string(number));
    if (number > journals.size()) {
        terminal.print_error(U"No rename pass numbered " + ascii(std::to_string(number)) +
                             U" is kept in the journal (see --undo --list).");
        outcome.errors = true;
        return;
    }
    const JournalSummary& journal = journals[number - 1];
    if (journal.problem) {
        terminal.print_error(journal_problem_text(journal.path, journal.problem));
        outcome.errors = true;
        return;
    }
    if (journal.left == 0) {
        terminal.print(numbered + (journal.renames == 0
                                       ? U" was cut short before its journal kept a rename."
                                       : U" is undone already."));
        return;
    }
    // In its folder by the path it had, only while that is still the folder.
    const std::string path = encode_entry_name(journal.folder_text);
    const std::optional<EntryStatus> folder = folder_status(terminal, file_system, path, outcome);
    if (!folder) return;
    if (folder->identity != journal.folder) {
        terminal.print_error(numbered + U" ran in a folder that is no longer at " +
                             quote_path(journal.folder_text) +
                             U"; undo it from where that folder is now: velmora --undo FOLDER");
        outcome.errors = true;
        return;
    }
    undo_journal(terminal, file_system, journal.path, journal.folder_text, outcome);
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
    std::size_t number = 0;
    for (const JournalSummary& journal : journals) {
        std::u32string line = ascii(std::to_string(++number)) + U"  ";
        if (journal.problem) {
            line += journal_problem_text(journal.path, journal.problem);
        } else {
            line += local_time(journal.started) + U"  " + grouped(journal.renames) +
                    (journal.renames == 1 ? U" rename" : U" renames") + U"  " + state_of(journal) +
                    U"  " + journal.folder_text;
        }
        terminal.print(line);
    }
}

}  // namespace velmora
