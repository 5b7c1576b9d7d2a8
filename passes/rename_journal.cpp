#include "passes/rename_journal.h"

#include "names/entry_name.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Whether any of the eight bytes of `word` needs an escape in a JSON string:
// a control character, '"' or '\\'.
constexpr bool needs_escape(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    const auto has_zero = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
    const bool below_space = ((word - 0x20 * ones) & ~word & highs) != 0;
    return below_space || has_zero(word ^ ('"' * ones)) || has_zero(word ^ ('\\' * ones));
}

void append_json_string(std::string& out, std::string_view utf8) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    // Stretches that need no escape go in whole; most names are one.
    std::size_t stretch = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        while (utf8.size() - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, utf8.data() + i, sizeof word);
            if (needs_escape(word)) break;
            i += 8;
        }
        if (i == utf8.size()) break;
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

// Makes a folder and those above it that are missing, for the user alone.
int make_folders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) return 0;
    }
}

// Journal files are named by the time their pass made them, in UTC, so that
// their names sort as the passes ran: 2026-05-14T10-32-07.123456789Z.jsonl.
bool is_journal_name(std::string_view name) {
    return name.size() > 6 && name.ends_with(".jsonl") && name[0] >= '0' && name[0] <= '9';
}

std::string journal_name(int attempt) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm utc{};
    ::gmtime_r(&now.tv_sec, &utc);
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &utc);
    std::string name(text, length);
    std::snprintf(text, sizeof text, ".%09ldZ", static_cast<long>(now.tv_nsec));
    name += text;
    if (attempt > 0) {
        name.push_back('-');
        name += std::to_string(attempt);
    }
    name += ".jsonl";
    return name;
}

// The journals of a folder, by name, newest first.
std::vector<std::string> journal_names(const std::string& directory) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) return names;
    while (const dirent* entry = ::readdir(folder)) {
        if (is_journal_name(entry->d_name)) names.emplace_back(entry->d_name);
    }
    ::closedir(folder);
    std::sort(names.rbegin(), names.rend());
    return names;
}

// Removes the journals beyond the newest `keep`, and those older than
// journals_kept_for. Failures are left for the next time.
void prune(const std::string& directory, std::size_t keep) {
    const std::vector<std::string> names = journal_names(directory);
    const std::time_t oldest =
        std::time(nullptr) -
        std::chrono::duration_cast<std::chrono::seconds>(journals_kept_for).count();
    std::size_t kept = 0;
    for (const std::string& name : names) {
        const std::string path = directory + "/" + name;
        struct stat status {};
        const bool too_old = ::stat(path.c_str(), &status) == 0 && status.st_mtime < oldest;
        if (kept >= keep || too_old) {
            ::unlink(path.c_str());
        } else {
            ++kept;
        }
    }
}

// --- Reading, with Qt's JSON reader.

std::optional<QJsonObject> parse_line(const std::string& line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    return document.object();
}

std::optional<std::string> name_from(const QJsonObject& object, const QString& key) {
    const QJsonValue exact = object.value(key + QStringLiteral("_base64"));
    if (exact.isString()) {
        const QByteArray::FromBase64Result bytes = QByteArray::fromBase64Encoding(
            exact.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes) return std::nullopt;
        return bytes.decoded.toStdString();
    }
    const QJsonValue text = object.value(key);
    if (!text.isString()) return std::nullopt;
    return text.toString().toStdString();
}

std::uint64_t unsigned_from(const QJsonObject& object, const QString& key) {
    return object.value(key).toString().toULongLong();
}

std::int64_t signed_from(const QJsonObject& object, const QString& key) {
    return object.value(key).toString().toLongLong();
}

// Reads a journal line by line. A last line without its line feed was cut
// short by a crash and is not handed on. Stops when `take` returns false.
template <typename Take>
int read_lines(const std::string& path, Take take) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return errno != 0 ? errno : ENOENT;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // no line feed after it
        if (!take(line, number++)) break;
    }
    if (in.bad()) return EIO;
    return 0;
}

struct Header {
    std::u32string folder_text;
    EntryIdentity folder;
    FileTime started = 0;
};

std::optional<Header> header_from(const std::string& line) {
    const std::optional<QJsonObject> object = parse_line(line);
    if (!object || object->value(QStringLiteral("velmora_journal")).toInt() != 1) {
        return std::nullopt;
    }
    const std::optional<std::string> folder = name_from(*object, QStringLiteral("folder"));
    if (!folder) return std::nullopt;
    return Header{decode_entry_name(*folder),
                  {unsigned_from(*object, QStringLiteral("device")),
                   unsigned_from(*object, QStringLiteral("inode"))},
                  signed_from(*object, QStringLiteral("started"))};
}

// Lines are told apart by their first key, which the writer puts first.
bool is_rename_line(const std::string& line) {
    return line.starts_with("{\"old\":");
}

std::optional<JournalSummary> summarize(const std::string& path) {
    JournalSummary summary;
    summary.path = path;
    bool valid = true;
    std::optional<std::uint64_t> left;
    const int error = read_lines(path, [&](const std::string& line, std::size_t number) {
        if (number == 0) {
            const std::optional<Header> header = header_from(line);
            if (!header) return valid = false;
            summary.folder_text = header->folder_text;
            summary.folder = header->folder;
            summary.started = header->started;
            return true;
        }
        if (is_rename_line(line)) {
            ++summary.renames;
            return true;
        }
        const std::optional<QJsonObject> object = parse_line(line);
        if (!object) return valid = false;
        if (object->contains(QStringLiteral("ended"))) summary.ended = true;
        if (object->contains(QStringLiteral("undone"))) {
            left = object->value(QStringLiteral("left")).toInteger();
        }
        return true;
    });
    if (error != 0 || !valid || summary.folder_text.empty()) return std::nullopt;
    summary.left = std::min(left.value_or(summary.renames), summary.renames);
    return summary;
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

RenameJournal::RenameJournal(std::string directory, std::function<void(const Why&)> tell,
                             Clock clock)
    : directory_(std::move(directory)), tell_(std::move(tell)), clock_(clock) {}

RenameJournal::~RenameJournal() {
    if (fd_ >= 0) {
        write_batch();
        if (fd_ >= 0) ::close(fd_);
    }
}

void RenameJournal::start(std::u32string_view folder_text, EntryIdentity folder, FileTime started) {
    header_ = "{\"velmora_journal\":1,";
    append_name(header_, "folder", absolute_folder(folder_text));
    append_identity(header_, folder);
    append_number(header_, "started", started);
    header_ += "}\n";
}

void RenameJournal::enter_folder(const RecordedFolder& folder) {
    // A tree whose renames are few and far between: a batch that has waited
    // its time is written when the walk moves on, not at the next rename.
    if (in_batch_ > 0 && clock_() - batch_begun_ >= journal_batch_time) write_batch();
    pending_folder_.clear();
    pending_folder_.push_back('{');
    append_name(pending_folder_, "path", folder.relative_path);
    append_identity(pending_folder_, folder.identity);
    if (folder.birth) append_number(pending_folder_, "birth", *folder.birth);
    pending_folder_ += ",\"check\":\"";
    pending_folder_ += check_name(folder.check);
    pending_folder_ += "\"}\n";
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
    if (++in_batch_ >= journal_batch || now - batch_begun_ >= journal_batch_time) write_batch();
}

void RenameJournal::end(FileTime ended) {
    if (fd_ < 0) return;
    batch_ += "{\"ended\":\"" + std::to_string(ended) +
              "\",\"renamed\":" + std::to_string(renamed_) + "}\n";
    // Not synced to the disk: the renames are not either, so after a power
    // loss the journal holds what the file system kept of them.
    write_batch();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool RenameJournal::open_file() {
    if (const int error = make_folders(directory_); error != 0) {
        fail(error, directory_);
        return false;
    }
    // Room for this pass among the journals kept.
    prune(directory_, journals_kept - 1);
    for (int attempt = 0; fd_ < 0; ++attempt) {
        path_ = directory_ + "/" + journal_name(attempt);
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
            const std::string tried = path_;
            path_.clear();
            fail(errno, tried);
            return false;
        }
    }
    // The header at once: after a crash, the file still tells whose it is.
    if (const int error = write_all(fd_, header_); error != 0) {
        fail(error, path_);
        return false;
    }
    return true;
}

void RenameJournal::write_batch() {
    if (fd_ < 0 || batch_.empty()) return;
    const int error = write_all(fd_, batch_);
    batch_.clear();
    in_batch_ = 0;
    if (error != 0) fail(error, path_);
}

void RenameJournal::fail(int error, const std::string& what) {
    failed_ = true;
    batch_.clear();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // Half a journal would undo half a pass: none is kept.
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
    if (tell_) tell_(Why{.error = error, .path = decode_entry_name(what)});
}

std::vector<JournalSummary> list_journals(const std::string& directory) {
    std::vector<JournalSummary> journals;
    for (const std::string& name : journal_names(directory)) {
        if (std::optional<JournalSummary> summary = summarize(directory + "/" + name)) {
            journals.push_back(std::move(*summary));
        }
    }
    return journals;
}

namespace {

// The newest journal whose header `matches`.
template <typename Matches>
std::optional<JournalSummary> last_pass_where(const std::string& directory, Matches matches) {
    for (const std::string& name : journal_names(directory)) {
        const std::string path = directory + "/" + name;
        std::optional<Header> header;
        read_lines(path, [&](const std::string& line, std::size_t) {
            header = header_from(line);
            return false;
        });
        if (header && matches(*header)) return summarize(path);
    }
    return std::nullopt;
}

}  // namespace

std::optional<JournalSummary> last_pass_in(const std::string& directory, EntryIdentity folder) {
    return last_pass_where(directory,
                           [&](const Header& header) { return header.folder == folder; });
}

std::optional<JournalSummary> last_pass_in(const std::string& directory,
                                           std::u32string_view folder_text) {
    const std::u32string wanted = decode_entry_name(absolute_folder(folder_text));
    return last_pass_where(directory,
                           [&](const Header& header) { return header.folder_text == wanted; });
}

std::string absolute_folder(std::u32string_view folder_text) {
    // An undo may run from another folder: a relative path is made whole.
    std::string path = encode_entry_name(folder_text);
    if (!path.starts_with('/')) {
        if (char* current = ::getcwd(nullptr, 0); current != nullptr) {
            path = std::string(current) + "/" + path;
            std::free(current);
        }
    }
    // "/home/u/./photos/" and "/home/u/photos" are one folder; ".." stays,
    // as it may lead through a link.
    std::string tidy;
    std::size_t at = 0;
    while (at < path.size()) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string_view part(path.data() + at, slash - at);
        if (!part.empty() && part != ".") {
            tidy += '/';
            tidy += part;
        }
        at = slash + 1;
    }
    return tidy.empty() ? std::string(path.starts_with('/') ? "/" : ".") : tidy;
}

int read_journal(const std::string& path, RenameRecord& record) {
    bool valid = true;
    std::optional<std::uint64_t> left;
    const QString old_key = QStringLiteral("old");
    const QString new_key = QStringLiteral("new");
    const QString inode_key = QStringLiteral("inode");
    const QString generation_key = QStringLiteral("generation");
    const QString change_key = QStringLiteral("change");
    const int error = read_lines(path, [&](const std::string& line, std::size_t number) {
        if (number == 0) {
            const std::optional<Header> header = header_from(line);
            if (!header) return valid = false;
            record.start(header->folder_text, header->folder, header->started);
            return true;
        }
        const std::optional<QJsonObject> object = parse_line(line);
        if (!object) return valid = false;
        if (object->contains(old_key)) {
            const std::optional<std::string> old_name = name_from(*object, old_key);
            const std::optional<std::string> new_name = name_from(*object, new_key);
            if (!old_name || !new_name) return valid = false;
            EntryStamp stamp;
            if (object->contains(generation_key)) {
                stamp = {EntryStamp::Kind::generation, signed_from(*object, generation_key)};
            } else if (object->contains(change_key)) {
                stamp = {EntryStamp::Kind::change_time, signed_from(*object, change_key)};
            }
            record.add(*old_name, *new_name, unsigned_from(*object, inode_key), stamp);
        } else if (object->contains(QStringLiteral("path"))) {
            const std::optional<std::string> relative = name_from(*object, QStringLiteral("path"));
            if (!relative) return valid = false;
            RecordedFolder folder;
            folder.relative_path = *relative;
            folder.identity = {unsigned_from(*object, QStringLiteral("device")),
                               unsigned_from(*object, inode_key)};
            if (object->contains(QStringLiteral("birth"))) {
                folder.birth = signed_from(*object, QStringLiteral("birth"));
            }
            folder.check = object->value(QStringLiteral("check")).toString() ==
                                   QLatin1String(check_name(EntryCheck::born_before_pass))
                               ? EntryCheck::born_before_pass
                               : EntryCheck::stamped;
            record.enter_folder(std::move(folder));
        } else if (object->contains(QStringLiteral("ended"))) {
            record.end(signed_from(*object, QStringLiteral("ended")));
        } else if (object->contains(QStringLiteral("undone"))) {
            left = object->value(QStringLiteral("left")).toInteger();
        }
        return true;
    });
    if (error != 0) return error;
    if (!valid || record.folder_text().empty()) {
        record = RenameRecord();
        return EILSEQ;
    }
    // Without a folder line that no rename follows, so that the last rename
    // is the last folder's.
    record.shrink_to_fit();
    // An undo deals with the renames last first: those left are the first.
    while (left && record.size() > *left) record.remove_last();
    record.shrink_to_fit();
    record.set_journal_path(path);
    return 0;
}

std::optional<std::uint64_t> renames_left(const std::string& path) {
    const std::optional<JournalSummary> summary = summarize(path);
    if (!summary) return std::nullopt;
    return summary->left;
}

int mark_undone(const std::string& path, std::uint64_t left, FileTime when) {
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0) return errno;
    const std::string line =
        "{\"undone\":\"" + std::to_string(when) + "\",\"left\":" + std::to_string(left) + "}\n";
    int error = cut_after_last_line(fd);
    if (error == 0) error = write_all(fd, line);
    if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    ::close(fd);
    return error;
}

}  // namespace velmora
