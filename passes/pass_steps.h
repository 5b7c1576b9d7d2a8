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
void apply_rename_in(PassContext& context, const CleanName& clean_name, RenameRecord& record,
                     std::string_view relative_folder);
void undo_rename(PassContext& context, RenameRecord& record, const CleanName& clean_name);

// A folder opened and listed for a pass: names as raw bytes in file-system order.
struct ListedFolder {
    std::unique_ptr<Folder> folder;
    std::vector<std::string> names;
    bool stopped = false;               // the user stopped the listing; the names are a part
    std::vector<std::uint64_t> inodes;  // as the listing gave them, see Folder::Listing
    bool inodes_trusted = false;
};

// Opens and lists the folder named by `folder_text`, reporting progress. When
// that fails, shows the error box and returns nothing.
std::optional<ListedFolder> list_folder(PassContext& context, std::u32string_view folder_text);

// Logs that the user stopped a pass after `done` of `total` entries.
void log_stop(PassContext& context, std::size_t done, std::size_t total);
// The same for a listed folder; when the listing itself was stopped, says so.
void log_stop(PassContext& context, const ListedFolder& listed, std::size_t done);

// A number with its thousands grouped by commas, as progress shows it.
std::u32string grouped(std::size_t number);

// A number in decimal.
std::u32string decimal(std::uint64_t number);

// Logs an outcome of the rename or undo pass in red: "ERROR: name (text)".
void log_entry_error(PassContext& context, std::u32string_view name, std::u32string_view text);

// How many candidates a rename pass tries for one entry of a folder of
// `entries`: a folder of n entries leaves at most n of them taken, and the
// margin covers entries created meanwhile, so the search ends even on a file
// system that never answers "free".
std::uint64_t candidate_limit(std::size_t entries);

// The reasons given for a clean name that holds '/' and for a search that ran
// out of candidates.
std::u32string slash_refusal(std::u32string_view clean_name);
std::u32string no_free_name(std::uint64_t limit, std::u32string_view clean_name);

// Logs how many entries the user left out of a rename pass.
void log_left_out(PassContext& context, std::size_t count);

// Sets the status line to the summary and adds it to the log.
void report_summary(PassContext& context, std::u32string_view summary);

// The text of a caught exception as code points.
std::u32string exception_text(const std::exception& exception);

}  // namespace velmora
