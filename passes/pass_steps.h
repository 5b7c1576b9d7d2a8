#pragma once

#include "passes/file_system.h"
#include "passes/passes.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The cleaning rules as the passes call them. The public passes use
// sanitize_filename; tests hand in rules that fail.
using CleanName = std::function<std::u32string(std::u32string_view name)>;

void preview_files(PassContext& context, const CleanName& clean_name);
void apply_rename(PassContext& context, const CleanName& clean_name, RenameRecord* record = nullptr,
                  const LeftOut* left_out = nullptr);
void undo_rename(PassContext& context, RenameRecord& record, const CleanName& clean_name);

class WalkedFolder;

// What a rename pass did.
struct RenameCounts {
    std::uint64_t renamed = 0;
    std::uint64_t errors = 0;
    std::uint64_t left_out = 0;  // entries the user left out, by their path from the top
    std::uint64_t visited = 0;   // entries dealt with before the end or a stop
};

// The rename pass on one folder of a tree walk (passes/tree_walk.h): renames
// its entries as apply_rename does, in listing order, and logs each outcome
// with the entry named by its path relative to the top. Asks the walk for a
// stop between entries and counts each entry done. Neither refreshes the list
// nor reports a summary: that is for the pass over the whole tree.
// Entries named in `left_out` by their path relative to the top keep their names.
// Given a record, already started for the top folder, adds the folder's
// renames to it under the folder's path from the top as it is now.
RenameCounts rename_walked_folder(PassContext& context, WalkedFolder& walked,
                                  const CleanName& clean_name, const LeftOut* left_out = nullptr,
                                  RenameRecord* record = nullptr);

// The preview and the rename pass of a folder and every folder below it, as
// preview_files and apply_rename do for one folder: rows and log lines name
// entries by their path relative to the folder, and one summary counts the
// whole tree.
void preview_tree(PassContext& context, const CleanName& clean_name);
void apply_rename_tree(PassContext& context, const CleanName& clean_name,
                       const LeftOut* left_out = nullptr, RenameRecord* record = nullptr);

// Logs that the user stopped a tree pass after `done` entries.
void log_tree_stop(PassContext& context, std::size_t done);

// A folder opened and listed for a pass: names as raw bytes in file-system order.
struct ListedFolder {
    std::unique_ptr<Folder> folder;
    std::vector<std::string> names;
    bool stopped = false;               // the user stopped the listing; the names are a part
    std::vector<std::uint64_t> inodes;  // as the listing gave them, see Folder::Listing
    bool inodes_trusted = false;
    std::vector<bool> not_folders;  // see Folder::Listing
};

// Opens and lists the folder named by `folder_text`, reporting progress. When
// that fails, shows the error box and returns nothing.
std::optional<ListedFolder> list_folder(PassContext& context, std::u32string_view folder_text);

// Logs that the user stopped a pass after `done` of `total` entries.
void log_stop(PassContext& context, std::size_t done, std::size_t total);
// The same for a listed folder; when the listing itself was stopped, says so.
void log_stop(PassContext& context, const ListedFolder& listed, std::size_t done);

struct PlannedRename;

// Adds the row of a planned entry, named `shown_name`, and logs why the name
// of an unreadable one could not be cleaned. False for an unreadable entry.
bool add_row(PassContext& context, NeedsFixRows& rows, std::string_view shown_name,
             PlannedRename& planned, std::string_view new_name_bytes);

// A number with its thousands grouped by commas, as progress shows it.
std::u32string grouped(std::size_t number);

// A number in decimal.
std::u32string decimal(std::uint64_t number);

// Logs an outcome of the rename or undo pass in red: "ERROR: name (why)".
void log_entry_error(PassContext& context, std::u32string_view name, const Why& why);

// How many candidates a rename pass tries for one entry of a folder of
// `entries`: a folder of n entries leaves at most n of them taken, and the
// margin covers entries created meanwhile, so the search ends even on a file
// system that never answers "free".
std::uint64_t candidate_limit(std::size_t entries);

// The reasons given for a clean name that holds '/' and for a search that ran
// out of candidates.
Why slash_refusal(std::u32string_view clean_name);
Why no_free_name(std::uint64_t limit, std::u32string_view clean_name);

// Logs how many entries the user left out of a rename pass.
void log_left_out(PassContext& context, std::size_t count);

// Sets the status line to the summary and adds it to the log.
void report_summary(PassContext& context, const LogLine& summary);

// A caught exception of the cleaning rules or the candidate walk as a reason.
Why exception_text(const std::exception& exception);

}  // namespace velmora
