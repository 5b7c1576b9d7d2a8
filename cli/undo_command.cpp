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

}  // namespace

void undo_path(Terminal& terminal, FileSystem& file_system, const std::string& path,
               Outcome& outcome) {
    const std::u32string path_text = decode_entry_name(path);
    TerminalSink sink(terminal, path_text, U"");
    EntryStatus folder;
    const OpenedFolder opened = file_system.open_folder(path);
    const int error = opened.error != 0 ? opened.error : opened.folder->stat_entry(".", folder);
    if (error != 0) {
        sink.report(PassBox{.kind = PassBox::Kind::cannot_read_folder,
                            .folder = path_text,
                            .why = {.error = error, .path = path_text}});
        outcome.errors = true;
        return;
    }
    const PassesOfFolder passes = passes_in(journal_directory(), folder.identity);
    // Journals that cannot be read may be this folder's: each is named.
    bool own_unreadable = false;
    for (const JournalSummary& journal : passes.unreadable) {
        terminal.print_error(english_text(journal_problem_line(journal.path, journal.problem)));
        own_unreadable = own_unreadable || journal.folder == folder.identity;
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
    RenameRecord record;
    JournalProblem problem;
    if (read_journal(passes.to_undo->path, record, &problem) != 0) {
        terminal.print_error(english_text(journal_problem_line(passes.to_undo->path, problem)));
        outcome.errors = true;
        return;
    }
    // The folder found by its identity, by the path it has now.
    record.set_folder_text(path_text);
    PassRequest request;
    request.folder = path_text;
    request.file_system = &file_system;
    undo_rename(request, sink, record);
    if (sink.showed_error()) outcome.errors = true;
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
