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

// The passes of passes.h with the cleaning rules given: of one folder, and
// of a folder and every folder below it.
void preview_files(const PassRequest& request, PassSink& sink, const CleanName& clean_name);
void preview_tree(const PassRequest& request, PassSink& sink, const CleanName& clean_name);
void apply_rename(const PassRequest& request, PassSink& sink, const CleanName& clean_name,
                  RenameRecord* record = nullptr);
void undo_rename(const PassRequest& request, PassSink& sink, RenameRecord& record,
                 const CleanName& clean_name);

class WalkedFolder;

// What a rename pass did.
struct RenameCounts {
    std::uint64_t renamed = 0;
    std::uint64_t errors = 0;
    std::uint64_t left_out = 0;  // entries the user left out, by their path from the top
    std::uint64_t visited = 0;   // entries dealt with before the end or a stop
};

// The rename pass on one folder of a tree walk (passes/tree_walk.h): renames
// its entries in listing order and logs each outcome with the entry named by
// its path relative to the top. Asks the walk for a stop between entries and
// counts each entry done. Neither refreshes the list nor reports a summary:
// that is for the pass over the whole tree. Entries named in the request's
// `left_out` by their path relative to the top keep their names. Given a
// record, already started for the top folder, adds the folder's renames to
// it under the folder's path from the top as it is now, with its status
// `status` when that has been read already.
RenameCounts rename_walked_folder(const PassRequest& request, PassSink& sink, WalkedFolder& walked,
                                  const CleanName& clean_name, RenameRecord* record = nullptr,
                                  const EntryStatus* status = nullptr);

// The status of a folder for the record: a folder that cannot be read keeps
// a zero identity, which no folder has, so that an undo leaves it alone.
EntryStatus recorded_status(Folder& folder);

// Logs that the user stopped a tree pass after `done` entries.
void log_tree_stop(PassSink& sink, std::size_t done);

// A folder opened and listed for a pass: names as raw bytes in file-system order.
struct ListedFolder {
    std::unique_ptr<Folder> folder;
    Folder::Listing listing;  // stopped: the user stopped it, and the names are a part
};

// Opens and lists the folder named by `folder_text`, reporting progress and
// taking the request's stop. When that fails, shows the error box and
// returns nothing.
std::optional<ListedFolder> list_folder(const PassRequest& request, PassSink& sink,
                                        std::u32string_view folder_text);

// Logs that the user stopped a pass after `done` of `total` entries.
void log_stop(PassSink& sink, std::size_t done, std::size_t total);
// The same for a listed folder; when the listing itself was stopped, says so.
void log_stop(PassSink& sink, const ListedFolder& listed, std::size_t done);

struct PlannedRename;

// Adds the row of a planned entry, named `shown_name`, and logs why the name
// of an unreadable one could not be cleaned. False for an unreadable entry.
// `destination`: what the destination needs beyond the name's own fixes, and
// what it will still refuse.
bool add_row(PassSink& sink, NeedsFixRows& rows, std::string_view shown_name,
             PlannedRename& planned, std::string_view new_name_bytes,
             DestinationReasons destination = {});

class DestinationFolder;

// The destination's reasons for the row of a planned entry listed as `bytes`
// (null when it has none to plan), and whether there is a row at all.
std::optional<DestinationReasons> destination_row_reasons(DestinationFolder& destination,
                                                          std::string_view bytes,
                                                          const PlannedRename* planned);

// A number with its thousands grouped by commas, as progress shows it.
std::u32string grouped(std::size_t number);

// A number in decimal.
std::u32string decimal(std::uint64_t number);

// Logs an outcome of the rename or undo pass in red: "ERROR: name (why)".
void log_entry_error(PassSink& sink, std::u32string_view name, const Why& why);

// How many candidates a rename pass tries for one entry of a folder of
// `entries`: a folder of n entries leaves at most n of them taken, and the
// margin covers entries created meanwhile, so the search ends even on a file
// system that never answers "free".
std::uint64_t candidate_limit(std::size_t entries);

// The reasons given for a clean name that holds '/' and for a search that ran
// out of candidates.
Why slash_refusal(std::u32string_view clean_name);
Why no_free_name(std::uint64_t limit, std::u32string_view clean_name);

// A caught exception of the cleaning rules or the candidate walk as a reason.
Why exception_text(const std::exception& exception);

// The request for the list refresh that ends a rename pass or an undo of
// `folder`: stopped only by a second Stop.
PassRequest refresh_request(const PassRequest& request, std::u32string folder);

}  // namespace velmora
