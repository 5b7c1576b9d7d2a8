#pragma once

#include "passes/file_system.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class RenameJournal;

// How an undo tells the entry a pass renamed from one created later that got
// the same inode number, which a file system hands out again once the first
// entry is deleted.
enum class EntryCheck : std::uint8_t {
    // The inode number comes from the listing, at no cost. The file system
    // keeps birth times: an entry born once the pass had begun is another.
    born_before_pass,
    // The inode number and a stamp were read right after each rename.
    stamped,
};

// What an entry showed right after its rename that a later entry with the
// same inode number would not show.
struct EntryStamp {
    enum class Kind : std::uint8_t { none, generation, change_time };
    Kind kind = Kind::none;
    std::int64_t value = 0;  // the inode generation, or the change time as a FileTime
    bool operator==(const EntryStamp&) const = default;
};

// A folder a pass renamed entries in.
struct RecordedFolder {
    // Its path relative to the pass's folder, as it was when the renames were
    // made: "" for the pass's folder, else names joined by '/', exact bytes.
    std::string relative_path;
    EntryIdentity identity;
    std::optional<FileTime> birth;  // where the file system keeps one
    EntryCheck check = EntryCheck::stamped;
    bool operator==(const RecordedFolder&) const = default;
};

// What a rename pass did, kept so that it can be undone: the pass's folder,
// when the pass ran and, in order, each successful rename with what tells its
// entry apart. A pass over a tree renames in many folders; each rename belongs
// to the folder entered last before it. Given a journal, the record writes
// all of it there too as it goes, so that it can be undone later.
class RenameRecord {
public:
    struct Rename {
        std::string_view old_name;  // exact bytes
        std::string_view new_name;
        std::uint64_t inode = 0;  // 0 when it could not be read: an undo leaves the entry alone
        EntryStamp stamp;         // kind none where the folder's check needs none
        const RecordedFolder* folder = nullptr;
    };

    // Empties the record for a pass over `folder_text`, the folder `folder`,
    // that began at `started`, and writes it to `journal` until it ends.
    void start(std::u32string folder_text, EntryIdentity folder, FileTime started,
               RenameJournal* journal = nullptr);
    void end(FileTime ended);
    // Ends the pass now, or where renamed entries were stamped by change
    // time, once the step of each of those times has passed on the file
    // system's own clock, which may be a server's: an entry made later can
    // then share no renamed entry's change time. Waits two seconds at most.
    void end_once_change_steps_passed();
    // From now on renames go to the journal only, for a pass that is not
    // undone from memory: a million of them take no room.
    void keep_nothing() { keep_nothing_ = true; }

    const std::u32string& folder_text() const { return folder_text_; }
    // The same folder by the path it has now, say after it was moved.
    void set_folder_text(std::u32string text) { folder_text_ = std::move(text); }
    EntryIdentity folder() const { return folder_; }
    FileTime started() const { return started_; }
    FileTime ended() const { return ended_; }
    // Change times come in the file system's steps: whole seconds on some,
    // two seconds on FAT, 10 ms on exFAT, a tick of the clock that stamps
    // them on the rest. An entry made later within the step of a rename may
    // show the same change time as the renamed entry. The step the change
    // times stamped so far show, and the time by which the step of each of
    // them has ended, or 0 when none was stamped.
    FileTime change_step() const;
    FileTime change_steps_end() const;
    // The journal file the pass was written to, or empty.
    const std::string& journal_path() const { return journal_path_; }
    void set_journal_path(std::string path) { journal_path_ = std::move(path); }

    // The folder of the renames added from now on.
    void enter_folder(RecordedFolder folder);
    void add(std::string_view old_name, std::string_view new_name, std::uint64_t inode,
             EntryStamp stamp = {});
    // Forgets the last rename, once it has been dealt with.
    void remove_last();
    // Gives back the room kept for more renames, once the pass has ended.
    void shrink_to_fit();

    bool empty() const { return renames_.empty(); }
    std::size_t size() const { return renames_.size(); }
    Rename at(std::size_t index) const;
    Rename last() const { return at(renames_.size() - 1); }
    // The pass's own folder, when the pass renamed anything in it.
    const RecordedFolder* top_folder() const;

private:
    // The renames of one folder: those from `first_rename` up to the next
    // folder's. Their stamps, where the check needs them, from `first_stamp`.
    struct Group {
        RecordedFolder folder;
        std::size_t first_rename = 0;
        std::size_t first_stamp = 0;
    };
    // The names of all renames back to back in one buffer, each old name and
    // each new name ended by a null byte, which no name holds: a pass over a
    // million entries keeps no million small strings. Per rename, 16 bytes
    // more, and where the folder's check needs stamps, 16 bytes for its stamp.
    struct Stored {
        std::size_t begin;  // of the old name
        std::uint64_t inode;
    };
    const Group& group_of(std::size_t index) const;

    std::u32string folder_text_;
    EntryIdentity folder_;
    FileTime started_ = 0;
    FileTime ended_ = 0;
    // Of the change times stamped: the latest, and the largest power of ten
    // up to a second that divides them all, the step they show.
    std::optional<FileTime> latest_change_;
    FileTime change_step_ = 1'000'000'000;
    // How far the file system's clock is at least ahead of the monotonic
    // one: the most by which a change time, read right after it was
    // stamped, led the monotonic clock when read.
    FileTime change_clock_lead_ = std::numeric_limits<FileTime>::min();
    RenameJournal* journal_ = nullptr;  // while the pass runs
    bool keep_nothing_ = false;
    std::string journal_path_;
    std::vector<Group> groups_;
    // Megabytes for a large pass: in huge pages where the system has them,
    // so that filling them costs few page faults.
    std::string names_;
    std::vector<Stored> renames_;
    std::vector<EntryStamp> stamps_;
};

}  // namespace velmora
