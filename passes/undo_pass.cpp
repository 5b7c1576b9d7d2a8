#include "names/entry_name.h"
#include "names/name_parts.h"
#include "names/sanitize.h"
#include "passes/no_replace_rename.h"
#include "passes/pass_lock.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "passes/rename_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

struct Counters {
    std::uint64_t restored = 0;
    std::uint64_t errors = 0;
};

// Whether an opened folder is still the one the renames were made in.
bool is_recorded_folder(Folder& folder, const RecordedFolder& recorded, int& error) {
    EntryStatus status;
    error = folder.stat_entry(".", status);
    return error == 0 && status.identity == recorded.identity &&
           (!recorded.birth || status.birth == recorded.birth);
}

// Opens the pass's folder by the path it had, provided it is still the folder
// where the pass ran. Otherwise shows why in an error box.
std::unique_ptr<Folder> open_same_folder(const PassRequest& request, PassSink& sink,
                                         const RenameRecord& record) {
    const std::u32string& folder_text = record.folder_text();
    OpenedFolder opened = request.file_system->open_folder(encode_entry_name(folder_text));
    std::optional<Why> reason;
    int error = opened.error;
    if (error != 0) {
        reason = Why{.error = error, .path = folder_text};
    } else if (const RecordedFolder* top = record.top_folder();
               top != nullptr && !is_recorded_folder(*opened.folder, *top, error)) {
        reason = error != 0 ? Why{.error = error, .path = folder_text}
                            : Why{.reason = Why::Reason::top_folder_replaced};
    }
    // Without renames of its own in the record, the folder is not checked
    // here: each of its sub-folders is, when opened.
    if (!reason) {
        return std::move(opened.folder);
    }
    sink.report(PassBox{
        .kind = PassBox::Kind::cannot_undo, .folder = folder_text, .why = std::move(*reason)});
    return nullptr;
}

// Why the entry that has the new name now may not be the one the pass
// renamed, or nothing when it is. A file system hands an inode number out
// again once its entry is deleted: the number alone proves nothing.
std::optional<Why> doubt_about(Folder& folder, const RenameRecord& record,
                               const RenameRecord::Rename& rename, const std::string& new_bytes,
                               const EntryStatus& now) {
    const auto doubt = [&rename](Why::Reason reason) {
        return Why{.reason = reason, .name = decode_entry_name(rename.old_name)};
    };
    const Why another = doubt(Why::Reason::another_entry);
    const Why unsure = doubt(Why::Reason::cannot_tell);
    // The pass could not read the entry after its rename, or found another.
    if (rename.inode == 0) {
        return doubt(Why::Reason::not_confirmed);
    }
    if (now.identity != EntryIdentity{rename.folder->identity.device, rename.inode}) {
        return another;
    }
    if (rename.folder->check == EntryCheck::born_before_pass) {
        if (!now.birth) return unsure;
        // The renamed entry was listed, so born before the pass began.
        if (*now.birth >= record.started()) {
            return doubt(Why::Reason::created_since);
        }
        return std::nullopt;
    }
    switch (rename.stamp.kind) {
        case EntryStamp::Kind::generation: {
            std::uint32_t generation = 0;
            if (folder.generation(new_bytes, generation) != 0) return unsure;
            if (generation != rename.stamp.value) return another;
            return std::nullopt;
        }
        case EntryStamp::Kind::change_time:
            if (now.change != rename.stamp.value) {
                return doubt(Why::Reason::changed_since);
            }
            // An entry made after the pass within the step of the rename's
            // change time would show the same one; a pass waits that out
            // before it ends, unless it never ended.
            if (FileTime step_end = 0;
                __builtin_add_overflow(rename.stamp.value, record.change_step(), &step_end) ||
                step_end > record.ended()) {
                return unsure;
            }
            return std::nullopt;
        case EntryStamp::Kind::none:
            break;
    }
    return unsure;
}

enum class Restored { yes, failed, back_already };

// Renames one entry back to its old name, exactly, provided its new name is
// still that entry and the old name is free. An entry an earlier undo gave
// its name back (its new name gone, its old name holding its inode number)
// is left as it is, without a line.
Restored restore(PassSink& sink, Folder& folder, NoReplaceRename& renamer,
                 const RenameRecord& record, const RenameRecord::Rename& rename,
                 std::u32string_view in_folder) {
    const std::u32string old_name = std::u32string(in_folder) + decode_entry_name(rename.old_name);
    const std::u32string new_name = std::u32string(in_folder) + decode_entry_name(rename.new_name);
    // Paths only for a line that needs them: a deep folder's are long.
    const auto new_path = [&] { return join_path(record.folder_text(), new_name); };
    const std::string new_bytes(rename.new_name);
    const std::string old_bytes(rename.old_name);

    EntryStatus now;
    if (const int error = folder.stat_entry(new_bytes, now); error != 0) {
        EntryStatus old;
        if (error == ENOENT && rename.inode != 0 && folder.stat_entry(old_bytes, old) == 0 &&
            old.identity.inode == rename.inode) {
            return Restored::back_already;
        }
        log_entry_error(sink, new_name, {.error = error, .path = new_path()});
        return Restored::failed;
    }
    if (const std::optional<Why> doubt = doubt_about(folder, record, rename, new_bytes, now)) {
        log_entry_error(sink, new_name, *doubt);
        return Restored::failed;
    }
    const NoReplaceRename::Result result = renamer.rename(new_bytes, old_bytes);
    if (result.error == EEXIST) {
        log_entry_error(
            sink, new_name,
            {.reason = Why::Reason::old_name_taken, .name = decode_entry_name(rename.old_name)});
    } else if (result.error != 0) {
        log_entry_error(sink, new_name,
                        result.why(new_path(), join_path(record.folder_text(), old_name)));
    } else {
        sink.report(LogLine{.kind = LogLine::Kind::restored,
                            .name = new_name,
                            .other = decode_entry_name(rename.old_name)});
        return Restored::yes;
    }
    return Restored::failed;
}

// The folder the renames in hand were made in, opened once for all of them.
// The folders above it stay open too, so that the next folder, mostly a
// neighbour, is reached from the nearest one they share: an undo of a deep
// tree opens each folder once, not each folder's whole path.
class FolderInHand {
public:
    explicit FolderInHand(Folder& top) : top_(top) {}

    // The folder of `rename`, or nothing when it cannot be used, with the reason.
    Folder* open(const RenameRecord& record, const RenameRecord::Rename& rename, Why& reason) {
        if (recorded_ && *recorded_ == *rename.folder) return in_hand();
        recorded_ = *rename.folder;
        renamer_.reset();
        reason = Why();
        const std::string_view path = recorded_->relative_path;
        in_folder_ = decode_entry_name(path);
        if (!in_folder_.empty()) in_folder_ += U'/';
        // The open folders that lead to this one.
        std::size_t kept = 0;
        std::size_t at = 0;
        while (kept < opened_.size() && at < path.size()) {
            const std::size_t end = std::min(path.find('/', at), path.size());
            if (path.substr(at, end - at) != opened_[kept].name) break;
            ++kept;
            at = end + 1;
        }
        opened_.resize(kept);
        while (at < path.size()) {
            const std::size_t end = std::min(path.find('/', at), path.size());
            std::string name(path.substr(at, end - at));
            at = end + 1;
            // Never through a link: each name is a folder's, in the one before.
            OpenedFolder opened =
                (opened_.empty() ? top_ : *opened_.back().folder).open_subfolder(name);
            if (opened.error != 0) {
                reason = {.error = opened.error, .path = path_text(record)};
                return nullptr;
            }
            opened_.push_back({std::move(name), std::move(opened.folder)});
        }
        Folder& folder = opened_.empty() ? top_ : *opened_.back().folder;
        if (!path.empty()) {
            int error = 0;
            if (!is_recorded_folder(folder, *recorded_, error)) {
                reason = error != 0 ? Why{.error = error, .path = path_text(record)}
                                    : Why{.reason = Why::Reason::folder_replaced};
                return nullptr;
            }
        }
        renamer_.emplace(folder);
        return in_hand();
    }
    NoReplaceRename& renamer() { return *renamer_; }
    // The path of the folder in hand from the pass's folder, with its '/'.
    const std::u32string& in_folder() const { return in_folder_; }

private:
    struct Opened {
        std::string name;
        std::unique_ptr<Folder> folder;
    };
    Folder* in_hand() {
        if (!renamer_) return nullptr;
        return opened_.empty() ? &top_ : opened_.back().folder.get();
    }
    std::u32string path_text(const RenameRecord& record) const {
        return join_path(record.folder_text(), decode_entry_name(recorded_->relative_path));
    }

    Folder& top_;
    std::optional<RecordedFolder> recorded_;
    std::vector<Opened> opened_;  // below the top, each in the one before
    std::u32string in_folder_;
    std::optional<NoReplaceRename> renamer_;
};

// The lock of the journal's folder that keeps passes and undos of a folder
// apart; none for a pass whose journal could not be written.
std::string lock_directory(const std::string& journal) {
    const std::size_t slash = journal.rfind('/');
    return slash == std::string::npos ? std::string() : journal.substr(0, slash);
}

}  // namespace

void undo_rename(const PassRequest& request, PassSink& sink, RenameRecord& record,
                 const CleanName& clean_name) {
    sink.report(LogCleared{});
    const std::string journal = record.journal_path();
    // Held until the journal notes what was undone.
    PassLock lock;
    if (!journal.empty()) {
        lock = PassLock::take(lock_directory(journal), record.folder(), PassLock::Kind::undo);
        if (lock.refused()) {
            sink.report(PassBox{.kind = PassBox::Kind::cannot_undo,
                                .folder = record.folder_text(),
                                .why = {.reason = Why::Reason::pass_running}});
            return;
        }
    }
    // Another undo of the same pass, say from the command line, may have
    // dealt with some of its renames since: its journal says how many.
    if (!journal.empty()) {
        const std::optional<std::uint64_t> left = renames_left(journal);
        while (left && record.size() > *left) record.remove_last();
        if (left && *left == 0) {
            sink.report(LogLine{.kind = LogLine::Kind::undone_already});
        }
    }
    if (record.ended() == 0 && !record.empty()) {
        sink.report(LogLine{.kind = LogLine::Kind::cut_short});
    }
    const std::unique_ptr<Folder> top = open_same_folder(request, sink, record);
    if (!top) {
        return;
    }

    Counters counters;
    FolderInHand in_hand(*top);
    const std::size_t total = record.size();
    std::size_t done = 0;
    // The journal keeps the renames up to the last one that could not be
    // undone, so that another undo, once the cause is dealt with, tries again.
    std::size_t kept_for_retry = 0;
    while (!record.empty()) {
        if (request.stop.stop_requested()) {
            log_stop(sink, done, total);
            break;
        }
        const RenameRecord::Rename rename = record.last();
        Why reason;
        Folder* folder = in_hand.open(record, rename, reason);
        if (folder == nullptr) {
            // One line for the folder; none of its renames can be undone.
            log_entry_error(sink, decode_entry_name(rename.folder->relative_path), reason);
            ++counters.errors;
            kept_for_retry = std::max(kept_for_retry, record.size());
            const RecordedFolder refused = *rename.folder;
            while (!record.empty() && *record.last().folder == refused) {
                record.remove_last();
                ++done;
            }
        } else {
            switch (
                restore(sink, *folder, in_hand.renamer(), record, rename, in_hand.in_folder())) {
                case Restored::yes:
                    ++counters.restored;
                    break;
                case Restored::failed:
                    ++counters.errors;
                    kept_for_retry = std::max(kept_for_retry, record.size());
                    break;
                case Restored::back_already:
                    break;
            }
            record.remove_last();
            ++done;
        }
        sink.report(PassProgress{PassProgress::Stage::restoring, done, total});
    }
    // Noted in the journal, so that the pass is not offered for undo again;
    // a journal pruned meanwhile has nothing to note.
    if (!journal.empty() && done > 0) {
        const int error =
            mark_undone(journal, std::max(record.size(), kept_for_retry), file_system_now());
        if (error != 0 && error != ENOENT) {
            sink.report(LogLine{.kind = LogLine::Kind::journal_undo_unnoted,
                                .why = {.error = error, .path = decode_entry_name(journal)}});
        }
    }

    preview_files(refresh_request(request, record.folder_text()), sink, clean_name);
    sink.report(LogLine{.kind = LogLine::Kind::restored_summary,
                        .count = counters.restored,
                        .total = counters.errors});
}

void undo_rename(const PassRequest& request, PassSink& sink, RenameRecord& record) {
    undo_rename(request, sink, record, sanitize_filename);
}

}  // namespace velmora
