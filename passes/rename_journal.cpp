#include "passes/rename_journal.h"

#include "names/entry_name.h"
#include "passes/journal_files.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// --- Writing: each line as bytes, appended to the batch in hand. A hand-made
// writer, because QJsonDocument's takes several microseconds a line, a good
// part of what the rename itself costs; the lines are read back with it.

void append_json_string(std::string& out, std::string_view utf8) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    // Stretches that need no escape go in whole; most names are one.
    std::size_t stretch = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        out.append(utf8.data() + stretch, i - stretch);
        stretch = i + 1;
        if (byte >= 0x20) {
            out.push_back('\\');
            out.push_back(static_cast<char>(byte));
        } else {
            out += "\\u00";
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0xF]);
        }
    }
    out.append(utf8.data() + stretch, utf8.size() - stretch);
    out.push_back('"');
}

// A name field: "key":"text", and where the name is not valid UTF-8, the text
// with each invalid byte as U+FFFD and "key_base64":"its exact bytes".
void append_name(std::string& out, std::string_view key, std::string_view bytes) {
    out.push_back('"');
    out += key;
    out += "\":";
    if (is_valid_utf8(bytes)) {
        append_json_string(out, bytes);
        return;
    }
    std::u32string text = decode_entry_name(bytes);
    for (char32_t& c : text) {
        if (is_escaped_byte(c)) c = U'\uFFFD';
    }
    append_json_string(out, encode_entry_name(text));
    out += ",\"";
    out += key;
    out += "_base64\":\"";
    out += QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
    out.push_back('"');
}

// A 64-bit number as a decimal string: exact even where readers hold numbers
// as doubles.
template <typename Number>
void append_number(std::string& out, std::string_view key, Number number) {
    out += ",\"";
    out += key;
    out += "\":\"";
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    out.push_back('"');
}

void append_identity(std::string& out, EntryIdentity identity) {
    append_number(out, "device", identity.device);
    append_number(out, "inode", identity.inode);
}

const char* check_name(EntryCheck check) {
    return check == EntryCheck::born_before_pass ? "born_before_pass" : "stamped";
}

// Writes all of `bytes`. 0, or the errno of the failure.
int write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Cuts off a last line that a crash left without its line feed, so that a
// line appended after it stands on its own. 0, or the errno of the failure.
int cut_after_last_line(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return errno;
    off_t end = status.st_size;
    char block[4096];
    while (end > 0) {
        const off_t from = std::max<off_t>(0, end - static_cast<off_t>(sizeof block));
        const ssize_t got = ::pread(fd, block, static_cast<std::size_t>(end - from), from);
        if (got < 0) return errno;
        if (got != end - from) return EIO;
        for (off_t i = end - from; i > 0; --i) {
            if (block[i - 1] != '\n') continue;
            const off_t keep = from + i;
            if (keep == status.st_size) return 0;
            return ::ftruncate(fd, keep) == 0 ? 0 : errno;
        }
        end = from;
    }
    // Not one whole line: not a journal this program can add to.
    return EILSEQ;
}

}  // namespace

std::string journal_directory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') return std::string(state) + "/velmora";
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable != nullptr && variable[0] != '\0') {
        home = variable;
    } else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) {
        home = user->pw_dir;
    }
    return home + "/.local/state/velmora";
}

RenameJournal::RenameJournal(std::string directory, Tell tell, Clock clock)
    : directory_(std::move(directory)), tell_(std::move(tell)), clock_(clock) {}

RenameJournal::~RenameJournal() {
    if (fd_ >= 0) {
        write_batch(true);
        syncer_.reset();
        if (fd_ >= 0) ::close(fd_);
    }
}

void RenameJournal::start(std::u32string_view folder_text, EntryIdentity folder, FileTime started) {
    header_ = "{\"velmora_journal\":2,";
    append_name(header_, "folder", absolute_folder(folder_text));
    append_identity(header_, folder);
    append_number(header_, "started", started);
    header_ += "}\n";
    folder_ = folder;
    // Held until the end; a journal folder that cannot be made is told of at
    // the first rename.
    if (make_folders(directory_) == 0) {
        lock_ = PassLock::take(directory_, folder, PassLock::Kind::pass);
    }
}

void RenameJournal::enter_folder(const RecordedFolder& folder) {
    // A tree whose renames are few and far between: a batch that has waited
    // its time is written when the walk moves on, not at the next rename.
    if (in_batch_ > 0 && clock_() - batch_begun_ >= journal_write_time) write_batch();
    pending_folder_.clear();
    pending_folder_.push_back('{');
    append_name(pending_folder_, "path", folder.relative_path);
    append_identity(pending_folder_, folder.identity);
    if (folder.birth) append_number(pending_folder_, "birth", *folder.birth);
    pending_folder_ += ",\"check\":\"";
    pending_folder_ += check_name(folder.check);
    pending_folder_ += "\"}\n";

    // The folder left behind, if renames were made in it or below it, waits
    // for its own rename in the folder that holds it.
    if (folder_renamed_in_) left_folders_.push_back({folder_path_, folder_first_batch_});
    folder_path_ = folder.relative_path;
    folder_renamed_in_ = false;
    folder_first_batch_ = UINT64_MAX;
    // A walk renames what a folder holds before the folder: the folders left
    // below this one are its sub-folders' trees, named here by the sub-folder.
    sub_folders_.clear();
    const std::string prefix = folder_path_.empty() ? std::string() : folder_path_ + "/";
    while (!left_folders_.empty() && left_folders_.back().path.size() > prefix.size() &&
           left_folders_.back().path.starts_with(prefix)) {
        Below below = std::move(left_folders_.back());
        left_folders_.pop_back();
        below.path.erase(0, prefix.size());
        below.path.erase(std::min(below.path.find('/'), below.path.size()));
        folder_first_batch_ = std::min(folder_first_batch_, below.first_batch);
        folder_renamed_in_ = true;
        const auto [kept, added] = sub_folders_.try_emplace(below.path, below.first_batch);
        if (!added) kept->second = std::min(kept->second, below.first_batch);
    }
}

bool RenameJournal::renames_below_written(std::string_view old_name) const {
    if (sub_folders_.empty()) return false;
    const auto found = sub_folders_.find(std::string(old_name));
    return found != sub_folders_.end() && found->second < batches_written_;
}

void RenameJournal::add(std::string_view old_name, std::string_view new_name, std::uint64_t inode,
                        EntryStamp stamp) {
    if (failed_ || (fd_ < 0 && !open_file())) return;
    const auto now = clock_();
    if (in_batch_ == 0) batch_begun_ = now;
    batch_ += pending_folder_;
    pending_folder_.clear();
    batch_ += '{';
    append_name(batch_, "old", old_name);
    batch_ += ',';
    append_name(batch_, "new", new_name);
    append_number(batch_, "inode", inode);
    if (stamp.kind == EntryStamp::Kind::generation)
        append_number(batch_, "generation", stamp.value);
    if (stamp.kind == EntryStamp::Kind::change_time) append_number(batch_, "change", stamp.value);
    batch_ += "}\n";
    ++renamed_;
    if (!folder_renamed_in_) {
        folder_renamed_in_ = true;
        folder_first_batch_ = batches_written_;
    }
    folder_first_batch_ = std::min(folder_first_batch_, batches_written_);
    // A folder whose renames below it are on the disk goes there at once
    // under its new name: a crash must not leave them under a path that no
    // longer leads to them.
    if (renames_below_written(old_name)) {
        write_batch(true);
    } else if (++in_batch_ >= journal_write_batch || now - batch_begun_ >= journal_write_time) {
        write_batch();
    }
}

void RenameJournal::end(FileTime ended) {
    if (fd_ >= 0) {
        batch_ += "{\"ended\":\"" + std::to_string(ended) +
                  "\",\"renamed\":" + std::to_string(renamed_) + "}\n";
        write_batch(true);
        syncer_.reset();
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    lock_.release();
}

bool RenameJournal::open_file() {
    if (const int error = make_folders(directory_); error != 0) {
        fail(error, directory_);
        return false;
    }
    // Room for this pass among the journals kept.
    // Said once a run: one --apply over many folders is many passes.
    static std::atomic<bool> said{false};
    if (const std::size_t removed = prune(directory_, journals_kept - 1, folder_); removed > 0) {
        const Tell& note = note_ ? note_ : tell_;
        if (note && !said.exchange(true)) {
            note(LogLine{.kind = LogLine::Kind::journals_pruned, .count = removed});
        }
    }
    // Made whole under a name no reader takes, then given its own: a journal
    // always begins with its header, even after a kill or a power loss.
    for (int attempt = 0; path_.empty(); ++attempt) {
        const std::string path = directory_ + "/" + journal_name(attempt);
        const std::string made = path + ".new";
        fd_ = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        int error = fd_ < 0 ? errno : write_all(fd_, header_);
        if (error == 0 && ::fdatasync(fd_) != 0) error = errno;
        if (error == 0 &&
            ::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
            path_ = path;
            break;
        }
        if (error == 0) error = errno;
        if (fd_ >= 0) {
            ::unlink(made.c_str());
            ::close(fd_);
            fd_ = -1;
        }
        if (error != EEXIST || attempt == 100) {
            fail(error, error == EEXIST ? path : made);
            return false;
        }
    }
    // The file's entry in its folder on the disk too.
    if (const int error = sync_folder(directory_); error != 0) {
        fail(error, path_);
        return false;
    }
    syncer_ = std::make_unique<JournalSyncer>(fd_);
    return true;
}

void RenameJournal::write_batch(bool synced) {
    if (fd_ < 0 || batch_.empty()) return;
    // The mark vouches for the batch: a batch cut short by a crash, or only
    // partly on the disk after a power loss, claims nothing.
    batch_ += "{\"batch\":" + std::to_string(renamed_) + "}\n";
    int error = write_all(fd_, batch_);
    // Its renames count for an undo once their lines are on the disk: the
    // sync runs while the next batch fills.
    if (error == 0) error = syncer_->ask();
    if (error == 0 && synced) error = syncer_->wait();
    batch_.clear();
    in_batch_ = 0;
    ++batches_written_;
    if (error != 0) fail(error, path_);
}

void RenameJournal::fail(int error, std::string what) {
    failed_ = true;
    failed_path_ = what;
    batch_.clear();
    syncer_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // Half a journal would undo half a pass: none is kept.
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
    if (tell_) {
        tell_(LogLine{.kind = LogLine::Kind::journal_unwritable,
                      .why = {.error = error, .path = decode_entry_name(what)}});
    }
}

int mark_undone(const std::string& path, std::uint64_t left, FileTime when) {
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    const std::string line =
        "{\"undone\":\"" + std::to_string(when) + "\",\"left\":" + std::to_string(left) + "}\n";
    struct stat status {};
    int error = ::fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
    if (error == 0) error = cut_after_last_line(fd);
    if (error == 0) error = write_all(fd, line);
    if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    ::close(fd);
    return error;
}

}  // namespace velmora
