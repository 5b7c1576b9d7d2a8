#pragma once

#include "passes/file_system.h"
#include "passes/pass_sink.h"
#include "passes/passes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// Everything the doubles are asked to do, in order, so tests can check the
// order of boxes, log lines and list updates across the window and dialogs.
using Journal = std::vector<std::string>;

struct LogLine {
    std::string text;  // UTF-8, undecodable bytes written back as themselves
    LogTag tag = LogTag::none;
    bool operator==(const LogLine&) const = default;
};
void PrintTo(const LogLine& line, std::ostream* out);

struct MessageBox {
    std::string kind;  // "error", "warning" or "information"
    std::string title;
    std::string message;
    bool operator==(const MessageBox&) const = default;
};
void PrintTo(const MessageBox& box, std::ostream* out);

// Records progress reports and plays a user who asks once to stop.
class FakeProgress {
public:
    using Stage = PassProgress::Stage;
    struct Report {
        Stage stage;
        std::size_t done;
        std::size_t total;
        bool operator==(const Report&) const = default;
    };

    void report(const PassProgress& progress);

    std::vector<Report> reports;
    // The user asks to stop as this report arrives (counting from 1 over the
    // rig's life), so that the pass stops before its next entry; 0: never.
    std::size_t stop_at_report = 0;
    std::stop_source stop;
};

// Records what a pass reports, as a window shows it, in English. Texts are
// kept as UTF-8 bytes.
class FakeView final : public PassSink {
public:
    FakeView(Journal& journal, FakeProgress& progress) : journal_(journal), progress_(progress) {}

    void report(PassEvent event) override;

    std::string directory;  // the folder field
    // Each row as the list's first column shows it, without the display
    // filter; and the whole rows.
    std::vector<std::string> rows;
    std::vector<NeedsFixRow> details;
    // What the last preview counted; -1 before any.
    std::ptrdiff_t needing_fix = -1;
    std::vector<LogLine> log;
    std::string status = "Idle";
    std::vector<MessageBox> boxes;

private:
    void show(const velmora::LogLine& line);
    void show(const NeedsFixRows& rows);

    Journal& journal_;
    FakeProgress& progress_;
};

// The real file system, with failures and races on demand. Faults and calls
// name entries by their full path: the folder's path joined with the name.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Call { list_directory, entry_exists, rename };

    struct Fault {
        Call call;
        std::string path;  // the listed folder, tested path or rename source
        int error;
        int let_through = 0;  // matching calls that succeed before the fault strikes
    };

    OpenedFolder open_folder(const std::string& path) override;

    std::vector<Fault> faults;
    // Plays a file system that cannot rename atomically without replacing.
    bool refuse_atomic_rename = false;
    // Plays a file system whose listings' inode numbers are not trusted (FUSE,
    // overlayfs), or one that keeps no inode generations.
    bool distrust_listed_inodes = false;
    bool no_generations = false;
    // Plays a listing that gives the inode numbers a test gives for its first
    // entries only, and makes up the rest (FAT, FUSE without numbers of its own).
    std::size_t true_listed_inodes = SIZE_MAX;
    // Plays a file system that keeps no birth times (ext4 with small inodes).
    bool no_birth_times = false;
    // Changes what a test of an entry by name gives, by its full path.
    std::function<void(const std::string& path, EntryStatus& status)> after_stat;
    // Plays a file system that stamps change times in whole seconds and
    // keeps no birth times (ext4 with small inodes, FAT).
    bool whole_second_times = false;
    // Runs just before every rename, e.g. to create the target meanwhile.
    std::function<void(const std::string& from, const std::string& to)> before_rename;
    // Runs just after every rename that succeeded.
    std::function<void(const std::string& from, const std::string& to)> after_rename;
    int rename_calls = 0;
    // Every call on an opened folder, e.g. "stat a-b", "rename_no_replace a:b -> a-b",
    // "rename_replacing a:b -> a-b", "generation a-b", "list": each is one
    // system call of the real folder's, a listing aside.
    std::vector<std::string> calls;

    int fault_for(Call call, const std::string& path);
};
// A window, a file system and progress, wired to the passes.
struct PassRig {
    Journal journal;
    FakeProgress progress;
    FakeView view{journal, progress};
    FaultyFileSystem file_system;

    // The request of a pass over the folder in `view.directory`.
    PassRequest request(bool subfolders = false);
};

// A fresh folder in the temporary directory, removed with all its content.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Points XDG_STATE_HOME, under which rename journals are kept, at a fresh
// temporary folder, or at `path`, for as long as it lives; then back.
class StateHome {
public:
    StateHome();
    explicit StateHome(std::string path);
    ~StateHome();
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

    // Where the journals go.
    std::string journals() const { return path_ + "/velmora"; }

private:
    std::unique_ptr<TempFolder> folder_;
    std::string path_;
    std::optional<std::string> previous_;
};

// One entry to create in a fixture folder.
struct Entry {
    enum class Kind { file, directory, symlink };

    Entry(std::string entry_name, Kind entry_kind = Kind::file,
          std::vector<std::string> child_names = {}, std::string target = {})
        : name(std::move(entry_name)),
          kind(entry_kind),
          children(std::move(child_names)),
          link_target(std::move(target)) {}
    Entry(const char* entry_name) : Entry(std::string(entry_name)) {}

    std::string name;  // raw bytes
    Kind kind;
    std::vector<std::string> children;  // files inside a directory
    std::string link_target;
};

// Creates the entries; a file's content is its own name, so every entry can
// be traced after renames.
void create_entries(const std::string& folder, const std::vector<Entry>& entries);
void write_file(const std::string& path, const std::string& content);

// Deletes the file `name` of `folder` and writes a new file of that name
// holding `content`, which gets the deleted file's inode number: a file system
// hands the lowest free number out first, so new files are made until one gets
// it, and the others are deleted again. False when none got it (another
// program may have taken it meanwhile).
bool recreate_with_same_inode(const std::string& folder, const std::string& name,
                              const std::string& content);
// The same with any entry `make` makes at the path it is given, such as a link.
bool recreate_with_same_inode(const std::string& folder, const std::string& name,
                              const std::function<void(const std::string& path)>& make);

// Every entry of a folder with a description of what it is and holds: a
// file's content, a link's target, a directory's entries.
std::map<std::string, std::string> snapshot(const std::string& folder);

// The names of a folder in the order the file system lists them.
std::vector<std::string> listing_order(const std::string& folder);

// Picks the given names in the folder's listing order.
std::vector<std::string> in_listing_order(const std::vector<std::string>& listing,
                                          const std::vector<std::string>& names);

}  // namespace velmora::testing

namespace velmora {
void PrintTo(LogTag tag, std::ostream* out);
}  // namespace velmora
