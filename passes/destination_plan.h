#pragma once

#include "names/destination.h"
#include "names/destination_reasons.h"
#include "passes/destination_setting.h"
#include "passes/file_system.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmora {

// The destination folder of a pass on the folder named `chosen_folder_name`.
std::u32string destination_folder_of(const DestinationSetting& setting,
                                     std::u32string_view chosen_folder_name);

// The own name of the folder at `path` (raw bytes), as the system resolves
// it: "." in /home/ann/Photos gives "Photos".
std::u32string own_folder_name(const std::string& path);

// The cleaning rules as a pass calls them for a choice: sanitize_filename
// without a destination, name_for_destination with one.
CleanName clean_name_for(DestinationChoice choice);

// An entry that the destination will still refuse once its folder's pass is
// done, and why: each reason shown, none fixed.
struct RefusedEntry {
    std::string listed;   // its name as listed, exact bytes
    std::u32string name;  // the name it will have, before any number a taken name adds
    DestinationReasons reasons;
};

// Logs one line for each entry of `refused` that the destination will still
// refuse, named by `relative_folder` and its name.
void log_still_refused(PassSink& sink, const std::vector<RefusedEntry>& refused,
                       std::u32string_view relative_folder = {});

// How long the paths below a folder are at the destination, beyond its own:
// see PathToFit.
struct PathsBelow {
    std::size_t file = 0;
    std::size_t folder = 0;
};

// What a tree pass has measured below the folders it visited, kept until
// the folder that holds each one plans its name: a walk hands a folder over
// after all it holds.
class MeasuredFolders {
public:
    // The folder at `relative_folder` ("sub/dir/") holds `below`.
    void add(std::u32string_view relative_folder, PathsBelow below);
    // Takes out what was measured in the sub-folders of `relative_folder`,
    // by their names.
    std::unordered_map<std::u32string, PathsBelow> take_subfolders(
        std::u32string_view relative_folder);

private:
    std::unordered_map<std::u32string, std::unordered_map<std::u32string, PathsBelow>> by_parent_;
};

// What a destination does with one folder's entries beyond their clean
// names, worked out around its pass: case clashes already there numbered,
// names cut for the path's length at the destination, and what it will
// still refuse, kept for after the pass. The pass calls clean_name() once
// per entry, as it calls the cleaning rules.
class DestinationFolder {
public:
    // `relative_folder` is the folder's path from the top ("sub/dir/", "" for
    // the top), `names` its listing, `folder` its handle (asked only for usb,
    // whose refusals need each entry's kind and size); `measured`, when not
    // null, holds what was measured below its sub-folders and gets what is
    // measured below this one.
    DestinationFolder(DestinationChoice choice, std::u32string_view destination_folder,
                      std::u32string_view relative_folder, const std::vector<std::string>& names,
                      Folder* folder, MeasuredFolders* measured);
    ~DestinationFolder();
    DestinationFolder(const DestinationFolder&) = delete;
    DestinationFolder& operator=(const DestinationFolder&) = delete;

    // The cleaning rules with the destination's fixes, for this folder's
    // pass; valid while this object lives.
    CleanName clean_name(CleanName rules);
    // What it fixed beyond name_for_destination in the entry listed as
    // `name` (a case clash numbered, a path shortened); empty for most.
    DestinationReasons fixed_reasons(std::u32string_view name) const;
    // Whether any entry has such reasons.
    bool fixed_any() const;
    // Every entry it will still refuse, among those cleaned so far, in
    // listing order.
    const std::vector<RefusedEntry>& refused() const { return refused_; }
    // For a caller that visits the listing in order: what it will still
    // refuse in the entry listed as `bytes`, or null. Asked of each entry
    // once, in listing order, after its cleaning.
    const DestinationReasons* refused_in_order(std::string_view bytes);
    // Hands what was measured below this folder to the walk's record.
    void measured_done();

private:
    std::u32string plan(std::u32string_view name, const CleanName& rules);
    void number_case_clashes(const CleanName& rules);

    struct State;
    std::unique_ptr<State> state_;
    std::vector<RefusedEntry> refused_;
    std::size_t next_refused_ = 0;
};

}  // namespace velmora
