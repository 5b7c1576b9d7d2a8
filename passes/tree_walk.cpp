#include "passes/tree_walk.h"

#include "names/entry_name.h"
#include "names/name_parts.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>

namespace velmora {

namespace {

// The mount id decides where the system gives it: a bind mount has the
// device of its source, and a btrfs subvolume a device of its own on the same
// mount. Without it, the device.
bool same_mount(const MountedStatus& a, const MountedStatus& b) {
    if (a.mount_id != 0 && b.mount_id != 0) return a.mount_id == b.mount_id;
    return a.status.identity.device == b.status.identity.device;
}

// Out of descriptors: for the process, or for the whole system.
bool out_of_descriptors(int error) {
    return error == EMFILE || error == ENFILE;
}

// Descriptors the walk leaves to the rest of the process once it has met the
// limit: the rename journal, a listing's second handle, the window's thread.
constexpr std::size_t spare_descriptors = 8;

// Entries between two checks that the folders in hand are still where the
// walk found them; they are checked at each change of folder too.
constexpr std::size_t entries_between_checks = 1000;

}  // namespace

class TreeWalk {
public:
    TreeWalk(const PassRequest& request, PassSink& sink, std::u32string_view top_text,
             const TreeVisitor& visit, TreeWalkOptions options)
        : request_(request),
          sink_(sink),
          top_text_(top_text),
          visit_(visit),
          options_(options),
          open_limit_(std::max<std::size_t>(options.open_folders, 2)) {}

    TreeWalkOutcome run(ListedFolder top);

    // For WalkedFolder.
    Folder& folder_at(std::size_t depth) { return *levels_[depth].folder; }
    Folder::Listing& listing_at(std::size_t depth) { return levels_[depth].listing; }
    // Of the folder in hand: the visitor sees no other.
    const std::u32string& relative_folder() const { return path_; }
    const std::string& relative_folder_bytes() const { return path_bytes_; }
    bool stop_requested();
    void entry_done(PassProgress::Stage stage);
    const std::u32string& top_text() const { return top_text_; }

private:
    // One folder on the way from the top to the folder in hand.
    struct Level {
        explicit Level(std::unique_ptr<Folder> opened, Folder::Listing listed = {})
            : folder(std::move(opened)), listing(std::move(listed)) {}
        std::unique_ptr<Folder> folder;  // null while closed to spare descriptors
        Folder::Listing listing;         // its one listing
        std::size_t next = 0;            // the next entry to test for a sub-folder
        MountedStatus place;             // to check a handle opened again
        // The sizes of the walk's paths before this folder's name was added.
        std::size_t path_size = 0;
        std::size_t path_bytes_size = 0;
    };

    bool enter_next_subfolder();
    // Whether the folder at `depth` is still the entry of its parent that the
    // walk entered: its ".." is that parent, and that entry is this folder.
    bool in_place(std::size_t depth);
    // Checks every open folder on the way and notes the first moved.
    void find_moved();
    // Leaves the folder found moved, and all it holds, without doing
    // anything more in them. False when the walk cannot go on.
    bool leave_moved();
    void pop_innermost();
    bool enter(const std::string& name, const MountedStatus& tested);
    bool finish_innermost();
    bool reopen_parent_of_innermost();
    void close_oldest_open();
    // Lowers the number of folders kept open once the process has run out of
    // descriptors, and closes the oldest down to it.
    void keep_descriptors_spare();

    // The path from the top of the folder at `depth`, a part of the innermost's.
    std::u32string_view relative_folder(std::size_t depth) const;
    // The entry `name` of the innermost folder, for messages.
    std::u32string relative_entry(std::string_view name) const;
    // An error about the entry at `relative` from the top, "" for the top itself.
    void log_error(std::u32string_view relative, const Why& why);
    void log_error_for_entry(const std::string& name, int error);
    void log_not_entered(const std::string& name, Why::Reason why);

    const PassRequest& request_;
    PassSink& sink_;
    std::u32string top_text_;
    const TreeVisitor& visit_;
    TreeWalkOptions options_;
    std::size_t open_limit_;

    std::vector<Level> levels_;
    // The innermost folder's path from the top, "sub/dir/", in code points
    // and in bytes: one name is added on the way down and taken off on the
    // way up, so that a deep tree never builds its paths again from the top.
    std::u32string path_;
    std::string path_bytes_;
    // Levels below this one have their handles closed; the rest are open.
    std::size_t first_open_ = 0;
    // The folders on the way, to refuse a folder that holds itself (a loop a
    // file system should never show, but a faulty one might).
    std::unordered_set<EntryIdentity, EntryIdentityHash> on_the_way_;

    TreeWalkOutcome outcome_;
    // The depth of a folder found moved out of its place, 0 while none is.
    std::size_t moved_ = 0;
    std::size_t since_check_ = 0;  // entries since the last check of the folders in hand
    std::size_t tested_ = 0;       // entries tested for a sub-folder, for progress
    std::size_t done_ = 0;         // entries the visitor dealt with, for progress
};

TreeWalkOutcome TreeWalk::run(ListedFolder top) {
    if (top.listing.stopped) {
        outcome_.stopped = true;
        return outcome_;
    }
    Level level(std::move(top.folder), std::move(top.listing));
    if (options_.subfolders) {
        if (const int error = level.folder->stat_folder_mount(level.place); error != 0) {
            log_error(U"", {.error = error, .path = top_text_});
            return outcome_;
        }
        on_the_way_.insert(level.place.status.identity);
    }
    levels_.push_back(std::move(level));

    while (!levels_.empty()) {
        if (options_.subfolders && enter_next_subfolder()) continue;
        if (outcome_.stopped) break;
        if (moved_ != 0 ? !leave_moved() : !finish_innermost()) break;
    }
    outcome_.done = done_;
    return outcome_;
}

// Tests the innermost folder's entries from where it left off and enters
// the first sub-folder it may enter. False when none is left, or when the
// user stopped the walk.
bool TreeWalk::enter_next_subfolder() {
    Level& level = levels_.back();
    while (level.next < level.listing.names.size()) {
        if (stop_requested()) return false;
        const std::size_t index = level.next++;
        const std::string& name = level.listing.names[index];
        sink_.report(PassProgress{PassProgress::Stage::listing, ++tested_, 0});
        // Entries the listing shows as files or links are never entered, so
        // they are not tested either: on a FUSE or network drive each test
        // is a round trip.
        if (index < level.listing.not_folders.size() && level.listing.not_folders[index]) continue;

        MountedStatus tested;
        const int error = level.folder->stat_entry_mount(name, tested);
        // Gone since the listing: deleted, or renamed by another program, in
        // which case its tree is left unwalked, and the log says so.
        if (error == ENOENT) {
            log_not_entered(name, Why::Reason::gone);
            continue;
        }
        if (error != 0) {
            log_error_for_entry(name, error);
            continue;
        }
        // Links, files and the rest are only entries of their folder.
        if (!tested.status.is_directory) continue;
        if (!same_mount(tested, level.place)) {
            log_not_entered(name, Why::Reason::mount_point);
            continue;
        }
        if (on_the_way_.contains(tested.status.identity)) {
            log_not_entered(name, Why::Reason::holds_itself);
            continue;
        }
        if (enter(name, tested)) return true;
    }
    return false;
}

// Opens, checks and lists the sub-folder `name` of the innermost folder and
// makes it the innermost. False when it is not entered.
bool TreeWalk::enter(const std::string& name, const MountedStatus& tested) {
    if (levels_.size() - first_open_ >= open_limit_) close_oldest_open();
    Folder& parent = *levels_.back().folder;
    OpenedFolder opened = parent.open_subfolder(name);
    if (out_of_descriptors(opened.error)) {
        keep_descriptors_spare();
        opened = parent.open_subfolder(name);
    }
    while (out_of_descriptors(opened.error) && first_open_ + 1 < levels_.size()) {
        close_oldest_open();
        opened = parent.open_subfolder(name);
    }
    // Replaced by a link or a file since the test: the link is never followed.
    if (opened.error == ELOOP || opened.error == ENOTDIR) {
        log_error(relative_entry(name), {.reason = Why::Reason::not_the_folder_found});
        return false;
    }
    if (opened.error != 0) {
        log_error_for_entry(name, opened.error);
        return false;
    }

    // The handle decides: whatever the name meant a moment ago, this is the
    // folder the walk would work in.
    Level level(std::move(opened.folder));
    if (const int error = level.folder->stat_folder_mount(level.place); error != 0) {
        log_error_for_entry(name, error);
        return false;
    }
    if (!same_mount(level.place, levels_.back().place)) {
        log_not_entered(name, Why::Reason::mount_point);
        return false;
    }
    if (level.place.status.identity != tested.status.identity) {
        log_error(relative_entry(name), {.reason = Why::Reason::not_the_folder_found});
        return false;
    }

    const ListingProgress progress = [this](std::size_t names_so_far) {
        sink_.report(PassProgress{PassProgress::Stage::listing, tested_ + names_so_far, 0});
        return !stop_requested();
    };
    Folder::Listing listing = level.folder->list(progress);
    if (out_of_descriptors(listing.error)) {
        keep_descriptors_spare();
        listing = level.folder->list(progress);
    }
    while (out_of_descriptors(listing.error) && first_open_ + 1 < levels_.size()) {
        close_oldest_open();
        listing = level.folder->list(progress);
    }
    if (listing.stopped) return false;
    if (listing.error != 0) {
        log_error_for_entry(name, listing.error);
        return false;
    }
    level.listing = std::move(listing);
    level.path_size = path_.size();
    level.path_bytes_size = path_bytes_.size();
    path_ += decode_entry_name(name);
    path_ += U'/';
    path_bytes_ += name;
    path_bytes_ += '/';
    on_the_way_.insert(level.place.status.identity);
    levels_.push_back(std::move(level));
    return true;
}

// Hands the innermost folder to the visitor and leaves it for its parent.
// False when the walk cannot go on.
bool TreeWalk::finish_innermost() {
    // A change of folder: the one handed over is checked first.
    const std::size_t innermost = levels_.size() - 1;
    if (innermost > 0 && !in_place(innermost)) {
        moved_ = innermost;
        return leave_moved();
    }
    WalkedFolder walked(*this, innermost);
    visit_(walked);
    if (outcome_.stopped) return false;
    if (moved_ != 0) return leave_moved();
    if (levels_.size() > 1 && levels_[levels_.size() - 2].folder == nullptr &&
        !reopen_parent_of_innermost()) {
        return false;
    }
    pop_innermost();
    return true;
}

void TreeWalk::pop_innermost() {
    on_the_way_.erase(levels_.back().place.status.identity);
    path_.resize(levels_.back().path_size);
    path_bytes_.resize(levels_.back().path_bytes_size);
    levels_.pop_back();
}

bool TreeWalk::in_place(std::size_t depth) {
    const Level& level = levels_[depth];
    const Level& parent = levels_[depth - 1];
    EntryStatus status;
    // Moved into another folder: the handle's ".." tells, whether or not
    // the parent's handle is open.
    if (level.folder && level.folder->stat_entry("..", status) == 0 &&
        status.identity != parent.place.status.identity) {
        return false;
    }
    // Moved out of the tree, or renamed within its parent: the parent's
    // entry is no longer this folder.
    if (parent.folder) {
        const int error = parent.folder->stat_entry(parent.listing.names[parent.next - 1], status);
        if (error == ENOENT || (error == 0 && status.identity != level.place.status.identity)) {
            return false;
        }
    }
    return true;
}

void TreeWalk::find_moved() {
    // The shallowest first: what it holds went with it.
    for (std::size_t depth = std::max<std::size_t>(first_open_, 1); depth < levels_.size();
         ++depth) {
        if (!in_place(depth)) {
            moved_ = depth;
            return;
        }
    }
}

bool TreeWalk::leave_moved() {
    const std::size_t depth = std::exchange(moved_, 0);
    std::u32string relative(relative_folder(depth));
    relative.pop_back();  // the '/' after it
    while (levels_.size() > depth) pop_innermost();
    // Its parent was closed to spare descriptors: the way back to it went
    // with the folder.
    if (!levels_.back().folder) {
        log_error(relative, {.reason = Why::Reason::walk_gave_up});
        return false;
    }
    // Taken out of its parent's listing, so that its visit leaves the entry alone.
    Level& parent = levels_.back();
    const std::size_t index = --parent.next;
    if (parent.listing.inodes.size() == parent.listing.names.size()) {
        parent.listing.inodes.erase(parent.listing.inodes.begin() +
                                    static_cast<std::ptrdiff_t>(index));
    }
    if (parent.listing.not_folders.size() == parent.listing.names.size()) {
        parent.listing.not_folders.erase(parent.listing.not_folders.begin() +
                                         static_cast<std::ptrdiff_t>(index));
    }
    parent.listing.names.erase(parent.listing.names.begin() + static_cast<std::ptrdiff_t>(index));
    sink_.report(LogLine{.kind = LogLine::Kind::not_entered,
                         .name = std::move(relative),
                         .why = {.reason = Why::Reason::moved_out}});
    since_check_ = 0;
    return true;
}

// Opens the innermost folder's parent again through "..", and checks that
// it is the folder that was closed: a folder moved meanwhile now has another
// parent, and the walk must not go on in a folder it was not given.
bool TreeWalk::reopen_parent_of_innermost() {
    const std::size_t depth = levels_.size() - 2;
    Level& parent = levels_[depth];
    OpenedFolder opened = levels_.back().folder->open_parent();
    MountedStatus place;
    int error = opened.error;
    if (error == 0) error = opened.folder->stat_folder_mount(place);
    // A mount id known once is known again; compare it only then.
    const bool same = error == 0 && place.status.identity == parent.place.status.identity &&
                      (place.mount_id == 0 || parent.place.mount_id == 0 ||
                       place.mount_id == parent.place.mount_id);
    if (same) {
        parent.folder = std::move(opened.folder);
        first_open_ = depth;
        return true;
    }

    // "" for the top folder.
    std::u32string relative(relative_folder(depth));
    if (!relative.empty()) relative.pop_back();  // the '/' after it
    const std::u32string path = relative.empty() ? top_text_ : join_path(top_text_, relative);
    // Every folder that holds it is closed as well: the walk ends here.
    log_error(relative, {.reason = Why::Reason::walk_gave_up,
                         .error = error,
                         .path = error != 0 ? path : std::u32string()});
    return false;
}

void TreeWalk::close_oldest_open() {
    levels_[first_open_].folder.reset();
    ++first_open_;
}

void TreeWalk::keep_descriptors_spare() {
    // From here on the walk keeps fewer folders open than it could, so that
    // whatever else the process opens still finds a descriptor.
    const std::size_t open_now = levels_.size() - first_open_;
    open_limit_ =
        std::max<std::size_t>(2, open_now > spare_descriptors ? open_now - spare_descriptors : 0);
    while (levels_.size() - first_open_ >= open_limit_ && first_open_ + 1 < levels_.size()) {
        close_oldest_open();
    }
}

std::u32string_view TreeWalk::relative_folder(std::size_t depth) const {
    // The folder below it began where its own path ends.
    const std::size_t size =
        depth + 1 < levels_.size() ? levels_[depth + 1].path_size : path_.size();
    return std::u32string_view(path_).substr(0, size);
}

std::u32string TreeWalk::relative_entry(std::string_view name) const {
    return path_ + decode_entry_name(name);
}

bool TreeWalk::stop_requested() {
    if (!outcome_.stopped && request_.stop.stop_requested()) outcome_.stopped = true;
    if (outcome_.stopped || moved_ != 0) return true;
    if (++since_check_ >= entries_between_checks) {
        since_check_ = 0;
        find_moved();
    }
    return moved_ != 0;
}

void TreeWalk::entry_done(PassProgress::Stage stage) {
    // A walk of the top folder alone knows its size.
    const std::size_t total = options_.subfolders ? 0 : levels_.front().listing.names.size();
    sink_.report(PassProgress{stage, ++done_, total});
}

void TreeWalk::log_error(std::u32string_view relative, const Why& why) {
    ++outcome_.failures;
    // The top folder is named by its own text.
    LogLine line{.kind = LogLine::Kind::error, .name = std::u32string(relative), .why = why};
    line.folder_itself = relative.empty();
    if (line.folder_itself) line.name = top_text_;
    sink_.report(std::move(line));
}

void TreeWalk::log_error_for_entry(const std::string& name, int error) {
    const std::u32string shown = relative_entry(name);
    log_error(shown, {.error = error, .path = join_path(top_text_, shown)});
}

void TreeWalk::log_not_entered(const std::string& name, Why::Reason why) {
    sink_.report(LogLine{
        .kind = LogLine::Kind::not_entered, .name = relative_entry(name), .why = {.reason = why}});
}

Folder& WalkedFolder::folder() {
    return walk_.folder_at(depth_);
}

std::vector<std::string>& WalkedFolder::names() {
    return walk_.listing_at(depth_).names;
}

const std::vector<std::uint64_t>& WalkedFolder::inodes() const {
    return walk_.listing_at(depth_).inodes;
}

bool WalkedFolder::inodes_trusted() const {
    return walk_.listing_at(depth_).inodes_trusted;
}

const std::u32string& WalkedFolder::relative_folder() const {
    return walk_.relative_folder();
}

const std::string& WalkedFolder::relative_folder_bytes() const {
    return walk_.relative_folder_bytes();
}

std::u32string WalkedFolder::relative_path(std::u32string_view name) const {
    std::u32string path;
    path.reserve(walk_.relative_folder().size() + name.size());
    path += walk_.relative_folder();
    path += name;
    return path;
}

std::u32string WalkedFolder::path_text(std::u32string_view name) const {
    return join_path(walk_.top_text(), relative_path(name));
}

bool WalkedFolder::stop_requested() {
    return walk_.stop_requested();
}

void WalkedFolder::entry_done(PassProgress::Stage stage) {
    walk_.entry_done(stage);
}

TreeWalkOutcome walk_tree(const PassRequest& request, PassSink& sink, std::u32string_view top_text,
                          ListedFolder top, const TreeVisitor& visit, TreeWalkOptions options) {
    TreeWalk walk(request, sink, top_text, visit, options);
    return walk.run(std::move(top));
}

}  // namespace velmora
