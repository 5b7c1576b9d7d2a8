#include "cli/folder_walk.h"

#include "cli/terminal_pass_view.h"
#include "names/entry_name.h"
#include "names/name_parts.h"
#include "names/system_error_text.h"
#include "passes/pass_steps.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

namespace velmora {

namespace {

// Opens one sub-folder through its parent's handle, whatever path is asked
// for: the path is only for messages.
class SubfolderFileSystem final : public FileSystem {
public:
    SubfolderFileSystem(Folder& parent, const std::string& name) : parent_(parent), name_(name) {}

    OpenedFolder open_folder(const std::string&) override { return parent_.open_subfolder(name_); }

private:
    Folder& parent_;
    const std::string& name_;
};

class Walk {
public:
    Walk(Terminal& terminal, bool recursive, const FolderVisitor& visit)
        : terminal_(terminal), recursive_(recursive), visit_(visit) {}

    std::size_t run(FileSystem& file_system, std::u32string path_text);

private:
    void walk(FileSystem& file_system, std::u32string path_text, std::u32string relative_folder,
              bool is_top);
    void show_entry_error(std::u32string_view relative_name, std::u32string_view text);

    Terminal& terminal_;
    bool recursive_;
    const FolderVisitor& visit_;
    std::uint64_t device_ = 0;  // the file system of the folder given
    // The folders being walked, outermost first: a bind mount can make a folder
    // its own descendant, and such a loop is not entered.
    std::vector<EntryIdentity> open_folders_;
    std::size_t failures_ = 0;
};

std::size_t Walk::run(FileSystem& file_system, std::u32string path_text) {
    walk(file_system, std::move(path_text), {}, true);
    return failures_;
}

void Walk::show_entry_error(std::u32string_view relative_name, std::u32string_view text) {
    ++failures_;
    terminal_.print_error(U"ERROR: " + std::u32string(relative_name) + U" (" +
                          std::u32string(text) + U")");
}

void Walk::walk(FileSystem& file_system, std::u32string path_text, std::u32string relative_folder,
                bool is_top) {
    TerminalView view(terminal_, path_text, relative_folder);
    TerminalDialogs dialogs(terminal_, path_text);
    PassContext context{view, dialogs, file_system};
    std::optional<ListedFolder> listed = list_folder(context, path_text);
    if (!listed) {
        ++failures_;
        return;
    }
    Folder& folder = *listed->folder;

    if (recursive_) {
        EntryIdentity identity;
        if (const int error = folder.identity(identity); error != 0) {
            show_entry_error(path_text, system_error_text(error, path_text));
            return;
        }
        if (is_top) device_ = identity.device;
        open_folders_.push_back(identity);
        for (const std::string& bytes : listed->names) {
            EntryStatus status;
            const int error = folder.stat_entry(bytes, status);
            const std::u32string name = decode_entry_name(bytes);
            // An entry gone since the listing has nothing to walk.
            if (error == ENOENT) continue;
            if (error != 0) {
                show_entry_error(relative_folder + name,
                                 system_error_text(error, join_path(path_text, name)));
                continue;
            }
            // A mount point is left alone: the walk stays on one file system.
            if (!status.is_directory || status.identity.device != device_) continue;
            if (std::find(open_folders_.begin(), open_folders_.end(), status.identity) !=
                open_folders_.end()) {
                continue;
            }
            SubfolderFileSystem subfolder(folder, bytes);
            walk(subfolder, join_path(path_text, name), relative_folder + name + U"/", false);
        }
        open_folders_.pop_back();
    }

    WalkedFolder walked{
        folder,         listed->names,         std::move(path_text), std::move(relative_folder),
        listed->inodes, listed->inodes_trusted};
    visit_(walked);
}

}  // namespace

std::size_t walk_folders(Terminal& terminal, FileSystem& file_system, const std::string& path,
                         bool recursive, const FolderVisitor& visit) {
    Walk walk(terminal, recursive, visit);
    return walk.run(file_system, decode_entry_name(path));
}

}  // namespace velmora
