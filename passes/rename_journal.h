#pragma once

#include "passes/file_system.h"
#include "passes/journal_syncer.h"
#include "passes/pass_events.h"
#include "passes/pass_lock.h"
#include "passes/rename_record.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// The rename journal: one file per rename pass that renamed something, in
// JSON Lines, so that a pass can be undone after the program has ended, even
// by a crash or a power loss. Each line is one object:
//
//   {"velmora_journal":2,"folder":F,"device":D,"inode":I,"started":T}   first
//   {"path":P,"device":D,"inode":I,"birth":T,"check":C}   a folder; its renames follow
//   {"old":O,"new":N,"inode":I,"generation":G}            or "change":T, or neither
//   {"ended":T,"renamed":N}                               when the pass ended
//   {"batch":N}                                           after each batch
//   {"undone":T,"left":N}                                 an undo; N renames remain
//
// F is the pass's folder as given, P a folder's path from it ("" for itself),
// O and N exact names. A name that is valid UTF-8 is a JSON string; else the
// string holds it with each invalid byte as U+FFFD, and a second field with
// "_base64" added to the key holds its exact bytes in base64. Device, inode,
// generation and times (nanoseconds since 1970) are decimal strings, exact
// where a reader holds numbers as doubles. C is "born_before_pass" or
// "stamped". "birth" is there only where the file system keeps birth times.
// A batch's lines count only once its mark follows them, which gives the
// renames so far: a batch cut short by a crash claims nothing. Journals of
// version 1 have no marks.

// Where journals are kept: $XDG_STATE_HOME/velmora, or ~/.local/state/velmora
// when XDG_STATE_HOME is not set to an absolute path. Reads the environment.
std::string journal_directory();

// How many journals are kept, and for how long: a pass's journal is removed
// once it is older than that or no longer among the newest, unless it is the
// newest of its folder and younger, or its folder's pass is running.
constexpr std::size_t journals_kept = 50;
constexpr std::chrono::hours journals_kept_for{24 * 30};

// Renames are written to the file and synced to the disk in batches, so that
// a pass does not wait on the disk per rename: a crash or a power loss loses
// at most the last `journal_batch` renames, made within `journal_batch_time`.
// A batch is half of that, since its sync runs while the next one fills, and
// the next sync waits for it.
constexpr std::size_t journal_batch = 1000;
constexpr std::chrono::milliseconds journal_batch_time{200};
constexpr std::size_t journal_write_batch = journal_batch / 2;
constexpr std::chrono::milliseconds journal_write_time = journal_batch_time / 2;

// Writes the journal of one rename pass, as a RenameRecord hands it what the
// pass does. The file is made at the first rename, so a pass that renames
// nothing leaves none; making it prunes old journals, and `note` gets one
// line if that removed any. A journal that cannot be written never stops the
// pass: `tell` gets one line that says so and why, and the journal writes
// nothing more and removes what it wrote. From start to end it holds the
// pass's lock on its folder (see PassLock), waiting while an undo runs there.
class RenameJournal {
public:
    // What tells the age of a batch; tests hand in their own.
    using Clock = std::chrono::steady_clock::time_point (*)();
    // Told a line of the log: the journal cannot be written, or old ones were removed.
    using Tell = std::function<void(const LogLine& line)>;

    RenameJournal(std::string directory, Tell tell, Clock clock = &std::chrono::steady_clock::now);
    ~RenameJournal();
    RenameJournal(const RenameJournal&) = delete;
    RenameJournal& operator=(const RenameJournal&) = delete;

    // Where the line on pruning goes; by default to `tell`.
    void set_note(Tell note) { note_ = std::move(note); }

    void start(std::u32string_view folder_text, EntryIdentity folder, FileTime started);
    void enter_folder(const RecordedFolder& folder);
    void add(std::string_view old_name, std::string_view new_name, std::uint64_t inode,
             EntryStamp stamp);
    // Writes the last batch and the end, syncs and closes the file.
    void end(FileTime ended);

    // The file, once made; empty when there is none or it could not be written.
    const std::string& path() const { return path_; }
    // Whether it could not be written, and the file it could not write.
    bool failed() const { return failed_; }
    const std::string& failed_path() const { return failed_path_; }

private:
    bool open_file();
    // Writes the batch in hand; `synced`: and waits until it is on the disk.
    void write_batch(bool synced = false);
    void fail(int error, std::string what);
    // Whether the rename of `old_name` in the folder in hand is that of a
    // folder whose renames below it are on the disk already.
    bool renames_below_written(std::string_view old_name) const;

    std::string directory_;
    Tell tell_;
    Tell note_;
    Clock clock_;
    std::string path_;
    std::string failed_path_;
    int fd_ = -1;
    std::unique_ptr<JournalSyncer> syncer_;  // while the file is open
    bool failed_ = false;
    PassLock lock_;
    EntryIdentity folder_;        // the pass's
    std::string header_;          // until the file is made
    std::string pending_folder_;  // until the folder's first rename
    std::string batch_;
    std::size_t in_batch_ = 0;
    std::chrono::steady_clock::time_point batch_begun_;
    std::uint64_t renamed_ = 0;
    std::uint64_t batches_written_ = 0;
    // Folders with renames below them that the walk has left, by path, each
    // with the number of batches written before its first rename below;
    // and of those, the sub-folders of the folder in hand, by name.
    struct Below {
        std::string path;
        std::uint64_t first_batch;
    };
    std::vector<Below> left_folders_;
    std::unordered_map<std::string, std::uint64_t> sub_folders_;
    std::string folder_path_;  // of the folder in hand
    std::uint64_t folder_first_batch_ = 0;
    bool folder_renamed_in_ = false;
};

// Why a journal cannot be read.
struct JournalProblem {
    enum class Kind { none, system_error, not_regular, bad_line };
    Kind kind = Kind::none;
    int error = 0;         // system_error: the errno; EFBIG for a file too large
    std::size_t line = 0;  // bad_line: the line, from 1
    explicit operator bool() const { return kind != Kind::none; }
};

// The log line that says so, naming the file.
LogLine journal_problem_line(const std::string& path, const JournalProblem& problem);

// One journal as --undo --list shows it.
struct JournalSummary {
    std::string path;
    std::u32string folder_text;
    EntryIdentity folder;
    FileTime started = 0;
    bool ended = false;  // false after a crash: the renames are those up to it
    std::uint64_t renames = 0;
    std::uint64_t left = 0;  // not undone yet
    // Set when the journal cannot be read; the fields above then hold what
    // its first line told, if it could be read.
    JournalProblem problem;
};

// The journals of `directory`, newest first, those that cannot be read too.
std::vector<JournalSummary> list_journals(const std::string& directory);

// What an undo of a folder finds in the journal: the newest pass over it
// that is not undone, if any; the newest pass over it at all; and the
// journals that cannot be read and may be its, newest first. A journal of
// the folder that cannot be read and is newer than the pass found stops the
// search: its pass comes first.
struct PassesOfFolder {
    std::optional<JournalSummary> to_undo;
    std::optional<JournalSummary> newest;
    std::vector<JournalSummary> unreadable;
};
PassesOfFolder passes_in(const std::string& directory, EntryIdentity folder);
// The same for a folder by its path, as journals keep it (see absolute_folder):
// for the window, which finds it without touching the folder.
PassesOfFolder passes_in(const std::string& directory, std::u32string_view folder_text);

// A folder's path as journals keep it: made absolute from the current folder
// where it is relative, without a '/' at its end.
std::string absolute_folder(std::u32string_view folder_text);

// The newest journal of a pass over the folder, undone or not, or nothing.
std::optional<JournalSummary> last_pass_in(const std::string& directory, EntryIdentity folder);
std::optional<JournalSummary> last_pass_in(const std::string& directory,
                                           std::u32string_view folder_text);

// Reads a journal back into `record`, without the renames an undo has dealt
// with already. 0, or the errno of a file that cannot be read; EILSEQ for a
// line that is not a journal's; `problem`, if given, tells which. A last line
// cut short by a crash is left out, and so is a batch without its mark.
int read_journal(const std::string& path, RenameRecord& record, JournalProblem* problem = nullptr);

// How many of its renames are not undone yet, as the journal's end tells; nothing
// when the journal cannot be read.
std::optional<std::uint64_t> renames_left(const std::string& path);

// Notes in the journal that an undo has dealt with all but the first `left`
// renames. 0, or the errno of the failure.
int mark_undone(const std::string& path, std::uint64_t left, FileTime when);

}  // namespace velmora
