#pragma once

#include "passes/file_system.h"
#include "passes/pass_events.h"
#include "passes/rename_record.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The rename journal: one file per rename pass that renamed something, in
// JSON Lines, so that a pass can be undone after the program has ended, even
// by a crash. Each line is one object:
//
//   {"velmora_journal":1,"folder":F,"device":D,"inode":I,"started":T}   first
//   {"path":P,"device":D,"inode":I,"birth":T,"check":C}   a folder; its renames follow
//   {"old":O,"new":N,"inode":I,"generation":G}            or "change":T, or neither
//   {"ended":T,"renamed":N}                               when the pass ended
//   {"undone":T,"left":N}                                 an undo; N renames remain
//
// F is the pass's folder as given, P a folder's path from it ("" for itself),
// O and N exact names. A name that is valid UTF-8 is a JSON string; else the
// string holds it with each invalid byte as U+FFFD, and a second field with
// "_base64" added to the key holds its exact bytes in base64. Device, inode,
// generation and times (nanoseconds since 1970) are decimal strings, exact
// where a reader holds numbers as doubles. C is "born_before_pass" or
// "stamped". "birth" is there only where the file system keeps birth times.

// Where journals are kept: $XDG_STATE_HOME/velmora, or ~/.local/state/velmora
// when XDG_STATE_HOME is not set to an absolute path. Reads the environment.
std::string journal_directory();

// How many journals are kept, and for how long: a pass's journal is removed
// once it is older than that or no longer among the newest.
constexpr std::size_t journals_kept = 50;
constexpr std::chrono::hours journals_kept_for{24 * 30};

// Renames are written to the file in batches, so that a pass does not wait on
// a write per rename; a crash loses at most the batch in hand.
constexpr std::size_t journal_batch = 1000;
constexpr std::chrono::milliseconds journal_batch_time{200};

// Writes the journal of one rename pass, as a RenameRecord hands it what the
// pass does. The file is made at the first rename, so a pass that renames
// nothing leaves none; making it prunes old journals. A journal that cannot
// be written never stops the pass: `tell` is told why, once, and the journal
// writes nothing more and removes what it wrote.
class RenameJournal {
public:
    // What tells the age of a batch; tests hand in their own.
    using Clock = std::chrono::steady_clock::time_point (*)();

    RenameJournal(std::string directory, std::function<void(const Why& why)> tell,
                  Clock clock = &std::chrono::steady_clock::now);
    ~RenameJournal();
    RenameJournal(const RenameJournal&) = delete;
    RenameJournal& operator=(const RenameJournal&) = delete;

    void start(std::u32string_view folder_text, EntryIdentity folder, FileTime started);
    void enter_folder(const RecordedFolder& folder);
    void add(std::string_view old_name, std::string_view new_name, std::uint64_t inode,
             EntryStamp stamp);
    // Writes the last batch and the end, and closes the file.
    void end(FileTime ended);

    // The file, once made; empty when there is none or it could not be written.
    const std::string& path() const { return path_; }

private:
    bool open_file();
    void write_batch();
    void fail(int error, const std::string& what);

    std::string directory_;
    std::function<void(const Why&)> tell_;
    Clock clock_;
    std::string path_;
    int fd_ = -1;
    bool failed_ = false;
    std::string header_;          // until the file is made
    std::string pending_folder_;  // until the folder's first rename
    std::string batch_;
    std::size_t in_batch_ = 0;
    std::chrono::steady_clock::time_point batch_begun_;
    std::uint64_t renamed_ = 0;
};

// One journal as --undo --list shows it.
struct JournalSummary {
    std::string path;
    std::u32string folder_text;
    EntryIdentity folder;
    FileTime started = 0;
    bool ended = false;  // false after a crash: the renames are those up to it
    std::uint64_t renames = 0;
    std::uint64_t left = 0;  // not undone yet
};

// The journals of `directory`, newest first; unreadable ones are left out.
std::vector<JournalSummary> list_journals(const std::string& directory);

// The newest journal of a pass over the folder `folder`, or nothing.
std::optional<JournalSummary> last_pass_in(const std::string& directory, EntryIdentity folder);
// The same for a folder by its path, as journals keep it (see absolute_folder):
// for the window, which finds it without touching the folder.
std::optional<JournalSummary> last_pass_in(const std::string& directory,
                                           std::u32string_view folder_text);

// A folder's path as journals keep it: made absolute from the current folder
// where it is relative, without a '/' at its end.
std::string absolute_folder(std::u32string_view folder_text);

// Reads a journal back into `record`, without the renames an undo has dealt
// with already. 0, or the errno of a file that cannot be read; EILSEQ for one
// that is not a journal. A last line cut short by a crash is left out.
int read_journal(const std::string& path, RenameRecord& record);

// How many of its renames are not undone yet, as the journal's end tells; nothing
// when the journal cannot be read.
std::optional<std::uint64_t> renames_left(const std::string& path);

// Notes in the journal that an undo has dealt with all but the first `left`
// renames. 0, or the errno of the failure.
int mark_undone(const std::string& path, std::uint64_t left, FileTime when);

}  // namespace velmora
