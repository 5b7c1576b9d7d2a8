#include "names/entry_name.h"
#include "names/system_error_text.h"
#include "passes/journal_files.h"
#include "passes/journal_lines.h"
#include "passes/rename_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include <unistd.h>

namespace velmora {

namespace {

// Counts what a journal holds, for --undo --list and for choosing a pass.
class Summarizing : public JournalLines {
public:
    explicit Summarizing(JournalSummary& summary) : summary_(summary) {}

    bool take(const JournalLine& line) override {
        switch (line.kind) {
            case JournalLine::Kind::header:
                summary_.folder_text = decode_entry_name(line.folder_path);
                summary_.folder = line.identity;
                summary_.started = line.time;
                break;
            case JournalLine::Kind::rename:
                ++summary_.renames;
                break;
            case JournalLine::Kind::ended:
                summary_.ended = true;
                break;
            case JournalLine::Kind::undone:
                left_ = line.count;
                break;
            case JournalLine::Kind::folder:
            case JournalLine::Kind::batch:
                break;
        }
        return true;
    }
    void finish() { summary_.left = std::min(left_.value_or(summary_.renames), summary_.renames); }

private:
    JournalSummary& summary_;
    std::optional<std::uint64_t> left_;
};

JournalSummary summarize(const std::string& path) {
    JournalSummary summary;
    summary.path = path;
    Summarizing summarizing(summary);
    summary.problem = scan_journal(path, summarizing);
    summarizing.finish();
    return summary;
}

// Fills a record, as the pass did.
class Recording : public JournalLines {
public:
    explicit Recording(RenameRecord& record) : record_(record) {}

    bool take(const JournalLine& line) override {
        switch (line.kind) {
            case JournalLine::Kind::header:
                record_.start(decode_entry_name(line.folder_path), line.identity, line.time);
                break;
            case JournalLine::Kind::folder:
                record_.enter_folder(line.folder);
                break;
            case JournalLine::Kind::rename:
                record_.add(line.old_name, line.new_name, line.inode, line.stamp);
                break;
            case JournalLine::Kind::ended:
                record_.end(line.time);
                break;
            case JournalLine::Kind::undone:
                left_ = line.count;
                break;
            case JournalLine::Kind::batch:
                break;
        }
        return true;
    }
    std::optional<std::uint64_t> left() const { return left_; }

private:
    RenameRecord& record_;
    std::optional<std::uint64_t> left_;
};

template <typename Matches>
PassesOfFolder passes_where(const std::string& directory, Matches matches) {
    PassesOfFolder found;
    for (const std::string& name : journal_names(directory)) {
        const std::string path = directory + "/" + name;
        JournalLine header;
        if (const JournalProblem problem = read_journal_header(path, header)) {
            JournalSummary summary;
            summary.path = path;
            summary.problem = problem;
            found.unreadable.push_back(std::move(summary));
            continue;
        }
        if (!matches(header)) continue;
        JournalSummary summary = summarize(path);
        if (summary.problem) {
            // Its renames may be the newest in the folder: no older pass
            // comes before them.
            found.unreadable.push_back(std::move(summary));
            break;
        }
        if (!found.newest) found.newest = summary;
        if (summary.left > 0) {
            found.to_undo = std::move(summary);
            break;
        }
    }
    return found;
}

}  // namespace

LogLine journal_problem_line(const std::string& path, const JournalProblem& problem) {
    LogLine line{.kind = LogLine::Kind::journal_problem};
    line.why.path = decode_entry_name(path);
    switch (problem.kind) {
        case JournalProblem::Kind::none:
        case JournalProblem::Kind::system_error:
            line.why.reason = Why::Reason::journal_unreadable;
            line.why.error = problem.error;
            break;
        case JournalProblem::Kind::not_regular:
            line.why.reason = Why::Reason::journal_not_regular;
            break;
        case JournalProblem::Kind::bad_line:
            line.why.reason = Why::Reason::journal_bad_line;
            line.why.count = problem.line;
            break;
    }
    return line;
}

std::vector<JournalSummary> list_journals(const std::string& directory) {
    std::vector<JournalSummary> journals;
    for (const std::string& name : journal_names(directory)) {
        journals.push_back(summarize(directory + "/" + name));
    }
    return journals;
}

PassesOfFolder passes_in(const std::string& directory, EntryIdentity folder) {
    return passes_where(directory,
                        [&](const JournalLine& header) { return header.identity == folder; });
}

PassesOfFolder passes_in(const std::string& directory, std::u32string_view folder_text) {
    const std::string wanted = absolute_folder(folder_text);
    return passes_where(directory,
                        [&](const JournalLine& header) { return header.folder_path == wanted; });
}

std::optional<JournalSummary> last_pass_in(const std::string& directory, EntryIdentity folder) {
    return passes_in(directory, folder).newest;
}

std::optional<JournalSummary> last_pass_in(const std::string& directory,
                                           std::u32string_view folder_text) {
    return passes_in(directory, folder_text).newest;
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

int read_journal(const std::string& path, RenameRecord& record, JournalProblem* problem) {
    Recording recording(record);
    const JournalProblem found = scan_journal(path, recording);
    if (problem != nullptr) *problem = found;
    if (found) {
        record = RenameRecord();
        return found.kind == JournalProblem::Kind::system_error ? found.error : EILSEQ;
    }
    // Without a folder line that no rename follows, so that the last rename
    // is the last folder's.
    record.shrink_to_fit();
    // An undo deals with the renames last first: those left are the first.
    const std::optional<std::uint64_t> left = recording.left();
    while (left && record.size() > *left) record.remove_last();
    record.shrink_to_fit();
    record.set_journal_path(path);
    return 0;
}

std::optional<std::uint64_t> renames_left(const std::string& path) {
    const JournalSummary summary = summarize(path);
    if (summary.problem) return std::nullopt;
    return summary.left;
}

}  // namespace velmora
