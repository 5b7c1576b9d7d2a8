#include "passes/rename_record.h"

#include "passes/rename_journal.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <time.h>

namespace velmora {

namespace {

FileTime monotonic_now() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<FileTime>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

void RenameRecord::start(std::u32string folder_text, EntryIdentity folder, FileTime started,
                         RenameJournal* journal) {
    *this = RenameRecord();
    folder_text_ = std::move(folder_text);
    folder_ = folder;
    started_ = started;
    journal_ = journal;
    if (journal_ != nullptr) journal_->start(folder_text_, folder_, started_);
}

void RenameRecord::end(FileTime ended) {
    ended_ = ended;
    if (journal_ != nullptr) {
        journal_->end(ended_);
        journal_path_ = journal_->path();
        journal_ = nullptr;
    }
}

FileTime RenameRecord::change_step() const {
    // Whole seconds may be FAT's steps of two. Finer times still come from a
    // clock that ticks: a server's kernel stamps from its coarse clock,
    // every 1 to 10 ms on Linux and 15.6 ms on Windows.
    constexpr FileTime coarsest_tick = 20'000'000;
    if (change_step_ == 1'000'000'000) return 2 * change_step_;
    return std::max(change_step_, coarsest_tick);
}

FileTime RenameRecord::change_steps_end() const {
    if (!latest_change_) return 0;
    // A file system may give any time at all, the largest too.
    FileTime end = 0;
    if (__builtin_add_overflow(*latest_change_, change_step(), &end)) {
        return std::numeric_limits<FileTime>::max();
    }
    return end;
}

void RenameRecord::end_once_change_steps_passed() {
    if (!latest_change_) {
        end(file_system_now());
        return;
    }
    const FileTime steps_end = change_steps_end();
    // The file system's clock has gone on at least as far as the monotonic
    // one since each change time was read.
    const auto file_system_clock = [this] {
        FileTime now = 0;
        if (__builtin_add_overflow(monotonic_now(), change_clock_lead_, &now)) {
            return change_clock_lead_ < 0 ? std::numeric_limits<FileTime>::min()
                                          : std::numeric_limits<FileTime>::max();
        }
        return now;
    };
    // Each turn sleeps until the step's end or a tenth of a second; a signal
    // may cut a sleep short. What is left is one step at most, two seconds,
    // unless no change time could be set against the monotonic clock.
    for (int turn = 0; turn < 100; ++turn) {
        FileTime left = 0;
        if (__builtin_sub_overflow(steps_end, file_system_clock(), &left) || left <= 0 ||
            left > change_step()) {
            break;
        }
        const timespec pause{0, static_cast<long>(std::min<FileTime>(left, 100'000'000))};
        ::nanosleep(&pause, nullptr);
    }
    end(std::max(file_system_now(), file_system_clock()));
}

void RenameRecord::enter_folder(RecordedFolder folder) {
    if (journal_ != nullptr) journal_->enter_folder(folder);
    if (keep_nothing_) return;
    // A folder where nothing was renamed takes no room.
    if (!groups_.empty() && groups_.back().first_rename == renames_.size()) groups_.pop_back();
    groups_.push_back({std::move(folder), renames_.size(), stamps_.size()});
}

void RenameRecord::add(std::string_view old_name, std::string_view new_name, std::uint64_t inode,
                       EntryStamp stamp) {
    if (journal_ != nullptr) journal_->add(old_name, new_name, inode, stamp);
    if (stamp.kind == EntryStamp::Kind::change_time) {
        latest_change_ = std::max(latest_change_.value_or(stamp.value), stamp.value);
        while (stamp.value % change_step_ != 0) change_step_ /= 10;
        FileTime lead = 0;
        if (!__builtin_sub_overflow(stamp.value, monotonic_now(), &lead)) {
            change_clock_lead_ = std::max(change_clock_lead_, lead);
        }
    }
    if (keep_nothing_) return;
    if (groups_.empty()) groups_.push_back({});
    renames_.push_back({names_.size(), inode});
    names_.append(old_name);
    names_.push_back('\0');
    names_.append(new_name);
    names_.push_back('\0');
    if (groups_.back().folder.check == EntryCheck::stamped) stamps_.push_back(stamp);
}

void RenameRecord::remove_last() {
    names_.resize(renames_.back().begin);
    renames_.pop_back();
    Group& group = groups_.back();
    if (group.folder.check == EntryCheck::stamped) stamps_.pop_back();
    if (group.first_rename == renames_.size()) groups_.pop_back();
}

void RenameRecord::shrink_to_fit() {
    if (!groups_.empty() && groups_.back().first_rename == renames_.size()) groups_.pop_back();
    groups_.shrink_to_fit();
    names_.shrink_to_fit();
    renames_.shrink_to_fit();
    stamps_.shrink_to_fit();
}

const RenameRecord::Group& RenameRecord::group_of(std::size_t index) const {
    const auto after = std::upper_bound(
        groups_.begin(), groups_.end(), index,
        [](std::size_t wanted, const Group& group) { return wanted < group.first_rename; });
    return *(after - 1);
}

RenameRecord::Rename RenameRecord::at(std::size_t index) const {
    const Stored& stored = renames_.at(index);
    const Group& group = group_of(index);
    const std::string_view rest = std::string_view(names_).substr(stored.begin);
    const std::string_view old_name = rest.substr(0, rest.find('\0'));
    const std::string_view after = rest.substr(old_name.size() + 1);
    EntryStamp stamp;
    if (group.folder.check == EntryCheck::stamped) {
        stamp = stamps_.at(group.first_stamp + (index - group.first_rename));
    }
    return {old_name, after.substr(0, after.find('\0')), stored.inode, stamp, &group.folder};
}

const RecordedFolder* RenameRecord::top_folder() const {
    for (const Group& group : groups_) {
        if (group.folder.relative_path.empty()) return &group.folder;
    }
    return nullptr;
}

}  // namespace velmora
