#pragma once

#include "passes/rename_journal.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Reading a journal file, trusting nothing in it: what the rename journal's
// reader and its pruning share.

// A line or a file larger than this is not a journal's: a line holds at most
// one folder's path, a file what a pass of millions of renames writes.
constexpr std::size_t journal_line_limit = std::size_t{16} << 20;
constexpr std::uint64_t journal_file_limit = std::uint64_t{1} << 30;

// One line of a journal, as read and checked.
struct JournalLine {
    enum class Kind { header, folder, rename, batch, ended, undone };
    Kind kind = Kind::header;
    int version = 0;          // header
    std::string folder_path;  // header: the pass's folder, absolute
    EntryIdentity identity;   // header
    FileTime time = 0;        // header: started; ended; undone
    RecordedFolder folder;    // folder
    std::string old_name;     // rename
    std::string new_name;     // rename
    std::uint64_t inode = 0;  // rename
    EntryStamp stamp;         // rename
    std::uint64_t count = 0;  // batch: renames so far; ended: renamed; undone: left
};

// What a scan hands on, line by line: only lines that a batch mark has
// vouched for, in journals written in batches.
class JournalLines {
public:
    virtual ~JournalLines() = default;
    // false: stop reading, with no problem.
    virtual bool take(const JournalLine& line) = 0;
};

// Reads the journal at `path`: opened without following a link and without
// waiting on a FIFO, only if a regular file, within the limits above. Every
// line is checked; a last line without its line feed, cut short by a crash,
// is left out, and so are the lines of a batch that its mark does not close.
JournalProblem scan_journal(const std::string& path, JournalLines& lines);

// The first line alone, or the problem that keeps it from being read.
JournalProblem read_journal_header(const std::string& path, JournalLine& header);

}  // namespace velmora
