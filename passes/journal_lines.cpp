#include "passes/journal_lines.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

// A name a rename can give or take within one folder: never one that leads
// elsewhere.
bool is_entry_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// A folder's path from the pass's folder: "" or names joined by '/'.
bool is_relative_path(std::string_view path) {
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        if (!is_entry_name(path.substr(0, slash))) return false;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
        if (path.empty()) return false;  // a '/' at the end
    }
    return true;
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

// A 64-bit number kept as a decimal string; nothing when it is not one.
template <typename Number>
std::optional<Number> number_from(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return std::nullopt;
    bool ok = false;
    const QString text = value.toString();
    Number number{};
    if constexpr (std::is_signed_v<Number>) {
        number = text.toLongLong(&ok);
    } else {
        number = text.toULongLong(&ok);
    }
    if (!ok) return std::nullopt;
    return number;
}

std::optional<std::uint64_t> count_from(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (!value.isDouble() || value.toInteger(-1) < 0) return std::nullopt;
    return static_cast<std::uint64_t>(value.toInteger());
}

std::optional<JournalLine> header_from(const QJsonObject& object) {
    JournalLine line;
    line.kind = JournalLine::Kind::header;
    line.version = object.value(QStringLiteral("velmora_journal")).toInt();
    const std::optional<std::string> folder = name_from(object, QStringLiteral("folder"));
    const auto device = number_from<std::uint64_t>(object, QStringLiteral("device"));
    const auto inode = number_from<std::uint64_t>(object, QStringLiteral("inode"));
    const auto started = number_from<FileTime>(object, QStringLiteral("started"));
    if ((line.version != 1 && line.version != 2) || !folder || !folder->starts_with('/') ||
        folder->find('\0') != std::string::npos || !device || !inode || !started) {
        return std::nullopt;
    }
    line.folder_path = *folder;
    line.identity = {*device, *inode};
    line.time = *started;
    return line;
}

std::optional<JournalLine> folder_from(const QJsonObject& object) {
    JournalLine line;
    line.kind = JournalLine::Kind::folder;
    const std::optional<std::string> path = name_from(object, QStringLiteral("path"));
    const auto device = number_from<std::uint64_t>(object, QStringLiteral("device"));
    const auto inode = number_from<std::uint64_t>(object, QStringLiteral("inode"));
    if (!path || !is_relative_path(*path) || !device || !inode) return std::nullopt;
    line.folder.relative_path = *path;
    line.folder.identity = {*device, *inode};
    if (object.contains(QStringLiteral("birth"))) {
        const auto birth = number_from<FileTime>(object, QStringLiteral("birth"));
        if (!birth) return std::nullopt;
        line.folder.birth = *birth;
    }
    const QString check = object.value(QStringLiteral("check")).toString();
    if (check == QLatin1String("born_before_pass")) {
        line.folder.check = EntryCheck::born_before_pass;
    } else if (check == QLatin1String("stamped")) {
        line.folder.check = EntryCheck::stamped;
    } else {
        return std::nullopt;
    }
    return line;
}

std::optional<JournalLine> rename_from(const QJsonObject& object) {
    JournalLine line;
    line.kind = JournalLine::Kind::rename;
    std::optional<std::string> old_name = name_from(object, QStringLiteral("old"));
    std::optional<std::string> new_name = name_from(object, QStringLiteral("new"));
    const auto inode = number_from<std::uint64_t>(object, QStringLiteral("inode"));
    if (!old_name || !new_name || !is_entry_name(*old_name) || !is_entry_name(*new_name) ||
        !inode) {
        return std::nullopt;
    }
    line.old_name = std::move(*old_name);
    line.new_name = std::move(*new_name);
    line.inode = *inode;
    for (const auto& [key, kind] : {std::pair{"generation", EntryStamp::Kind::generation},
                                    std::pair{"change", EntryStamp::Kind::change_time}}) {
        const QString name = QLatin1String(key);
        if (!object.contains(name)) continue;
        const auto value = number_from<std::int64_t>(object, name);
        if (!value) return std::nullopt;
        line.stamp = {kind, *value};
    }
    return line;
}

std::optional<JournalLine> parse_line(std::string_view text, bool first) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    if (first) return header_from(object);
    if (object.contains(QStringLiteral("old"))) return rename_from(object);
    if (object.contains(QStringLiteral("path"))) return folder_from(object);
    JournalLine line;
    if (object.contains(QStringLiteral("batch"))) {
        line.kind = JournalLine::Kind::batch;
        const auto count = count_from(object, QStringLiteral("batch"));
        if (!count) return std::nullopt;
        line.count = *count;
        return line;
    }
    const bool ended = object.contains(QStringLiteral("ended"));
    if (!ended && !object.contains(QStringLiteral("undone"))) return std::nullopt;
    line.kind = ended ? JournalLine::Kind::ended : JournalLine::Kind::undone;
    const auto time =
        number_from<FileTime>(object, ended ? QStringLiteral("ended") : QStringLiteral("undone"));
    const auto count =
        count_from(object, ended ? QStringLiteral("renamed") : QStringLiteral("left"));
    if (!time || !count) return std::nullopt;
    line.time = *time;
    line.count = *count;
    return line;
}

class FileCloser {
public:
    explicit FileCloser(int fd) : fd_(fd) {}
    ~FileCloser() { ::close(fd_); }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    int fd_;
};

enum class Answer { go_on, stop, invalid };

// Hands each whole line of the file to `take`, with its number from 1.
template <typename Take>
JournalProblem read_lines(const std::string& path, Take take) {
    using Kind = JournalProblem::Kind;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {Kind::system_error, errno, 0};
    const FileCloser closer(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0) return {Kind::system_error, errno, 0};
    if (!S_ISREG(status.st_mode)) return {Kind::not_regular, 0, 0};
    if (static_cast<std::uint64_t>(status.st_size) > journal_file_limit) {
        return {Kind::system_error, EFBIG, 0};
    }
    std::string held;  // the start of a line that goes on in the next block
    std::vector<char> block(std::size_t{1} << 16);
    std::uint64_t total = 0;
    std::size_t number = 0;
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return {Kind::system_error, errno, 0};
        }
        if (got == 0) return {};
        // A file that grows while it is read is read as far as the limit.
        total += static_cast<std::uint64_t>(got);
        if (total > journal_file_limit) return {Kind::system_error, EFBIG, 0};
        std::string_view rest(block.data(), static_cast<std::size_t>(got));
        while (!rest.empty()) {
            const std::size_t feed = rest.find('\n');
            const std::size_t length = feed == std::string_view::npos ? rest.size() : feed;
            if (held.size() + length > journal_line_limit) return {Kind::bad_line, 0, number + 1};
            if (feed == std::string_view::npos) {
                held.append(rest);
                break;
            }
            std::string_view line = rest.substr(0, feed);
            if (!held.empty()) {
                held.append(line);
                line = held;
            }
            ++number;
            const Answer answer = take(line, number);
            held.clear();
            rest.remove_prefix(feed + 1);
            if (answer == Answer::invalid) return {Kind::bad_line, 0, number};
            if (answer == Answer::stop) return {};
        }
    }
}

}  // namespace

JournalProblem scan_journal(const std::string& path, JournalLines& lines) {
    int version = 0;
    bool stopped = false;
    // A batch's lines, until its mark.
    std::vector<JournalLine> batch;
    std::uint64_t renames = 0;  // handed on
    std::uint64_t in_batch = 0;
    const auto hand_on = [&](const JournalLine& line) {
        if (!lines.take(line)) stopped = true;
        return stopped ? Answer::stop : Answer::go_on;
    };
    JournalProblem problem = read_lines(path, [&](std::string_view text, std::size_t number) {
        std::optional<JournalLine> line = parse_line(text, number == 1);
        if (!line) return Answer::invalid;
        if (number == 1) {
            version = line->version;
            return hand_on(*line);
        }
        switch (line->kind) {
            case JournalLine::Kind::header:
                return Answer::invalid;
            case JournalLine::Kind::batch:
                // A mark that claims other than the renames before it.
                if (version < 2 || line->count != renames + in_batch) return Answer::invalid;
                renames += in_batch;
                in_batch = 0;
                for (const JournalLine& held : batch) {
                    if (hand_on(held) == Answer::stop) return Answer::stop;
                }
                batch.clear();
                return Answer::go_on;
            case JournalLine::Kind::undone:
                // Noted by an undo, of what the marks vouched for: a batch
                // cut short by a crash before it is not the pass's.
                batch.clear();
                in_batch = 0;
                return hand_on(*line);
            case JournalLine::Kind::rename:
                if (version < 2) {
                    ++renames;
                    return hand_on(*line);
                }
                ++in_batch;
                break;
            case JournalLine::Kind::folder:
            case JournalLine::Kind::ended:
                if (version < 2) return hand_on(*line);
                break;
        }
        batch.push_back(std::move(*line));
        return Answer::go_on;
    });
    if (!problem && version == 0 && !stopped) {
        // Not even its first line whole: not yet a journal, or no longer one.
        problem = {JournalProblem::Kind::bad_line, 0, 1};
    }
    return problem;
}

JournalProblem read_journal_header(const std::string& path, JournalLine& header) {
    bool found = false;
    const JournalProblem problem = read_lines(path, [&](std::string_view text, std::size_t) {
        std::optional<JournalLine> line = parse_line(text, true);
        if (!line) return Answer::invalid;
        header = std::move(*line);
        found = true;
        return Answer::stop;
    });
    if (!problem && !found) return {JournalProblem::Kind::bad_line, 0, 1};
    return problem;
}

}  // namespace velmora
