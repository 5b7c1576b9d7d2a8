#include "tests/passes/pass_doubles.h"

#include "names/entry_name.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

void PrintTo(LogTag tag, std::ostream* out) {
    switch (tag) {
        case LogTag::none:
            *out << "none";
            break;
        case LogTag::success:
            *out << "success";
            break;
        case LogTag::error:
            *out << "error";
            break;
        case LogTag::note:
            *out << "note";
            break;
        case LogTag::summary:
            *out << "summary";
            break;
    }
}

}  // namespace velmora

namespace velmora::testing {

namespace fs = std::filesystem;

void PrintTo(const LogLine& line, std::ostream* out) {
    *out << '[';
    velmora::PrintTo(line.tag, out);
    *out << "] " << line.text;
}

void PrintTo(const MessageBox& box, std::ostream* out) {
    *out << box.kind << " \"" << box.title << "\": " << box.message;
}

void FakeView::report(PassEvent event) {
    struct Shown {
        FakeView& view;
        void operator()(const velmora::LogLine& line) const { view.show(line); }
        void operator()(const NeedsFixRows& rows) const { view.show(rows); }
        void operator()(const PassProgress& progress) const { view.progress_.report(progress); }
        void operator()(const PassBox& box) const {
            const bool warning = box.kind == PassBox::Kind::no_folder;
            view.journal_.push_back(warning ? "show_warning" : "show_error");
            view.boxes.push_back({warning ? "warning" : "error",
                                  encode_entry_name(english_title(box)),
                                  encode_entry_name(english_text(box))});
        }
        void operator()(const ListCleared&) const {
            view.journal_.push_back("clear_list");
            view.rows.clear();
            view.details.clear();
        }
        void operator()(const PreviewEnded& ended) const {
            view.journal_.push_back("show_needing_fix");
            view.needing_fix = static_cast<std::ptrdiff_t>(ended.needing_fix);
        }
        void operator()(const LogCleared&) const {
            view.journal_.push_back("clear_log");
            view.log.clear();
        }
    };
    std::visit(Shown{*this}, event);
}

void FakeView::show(const velmora::LogLine& line) {
    const std::string text = encode_entry_name(english_text(line));
    // A summary is the status too, as the window shows it.
    if (line.kind == velmora::LogLine::Kind::renamed_summary ||
        line.kind == velmora::LogLine::Kind::restored_summary) {
        journal_.push_back("set_status");
        status = text;
    }
    journal_.push_back("log_message");
    log.push_back({text, line.tag()});
}

void FakeView::show(const NeedsFixRows& new_rows) {
    journal_.push_back("append_rows");
    for (std::size_t index = 0; index < new_rows.size(); ++index) {
        NeedsFixRow row = new_rows.row(index);
        switch (row.kind) {
            case NeedsFixRow::Kind::entry:
                rows.push_back(row.name);
                break;
            case NeedsFixRow::Kind::unreadable:
                rows.push_back("[UNREADABLE] " + row.name);
                break;
            case NeedsFixRow::Kind::all_ok:
                rows.push_back("All files OK");
                break;
        }
        details.push_back(std::move(row));
    }
}

void FakeProgress::report(const PassProgress& progress) {
    reports.push_back({progress.stage, progress.done, progress.total});
    if (reports.size() == stop_at_report) stop.request_stop();
}

PassRequest PassRig::request(bool subfolders) {
    // A stop the last pass took is gone for the next one.
    if (progress.stop.stop_requested()) progress.stop = std::stop_source();
    PassRequest request;
    request.folder = decode_entry_name(view.directory);
    request.subfolders = subfolders;
    request.stop = progress.stop.get_token();
    request.file_system = &file_system;
    return request;
}

int FaultyFileSystem::fault_for(Call call, const std::string& path) {
    for (Fault& fault : faults) {
        if (fault.call != call || fault.path != path) {
            continue;
        }
        if (fault.let_through > 0) {
            --fault.let_through;
            return 0;
        }
        return fault.error;
    }
    return 0;
}

namespace {

// An opened folder of the real file system that fails and races as its
// FaultyFileSystem says.
class FaultyFolder final : public Folder {
public:
    FaultyFolder(FaultyFileSystem& file_system, std::string path, std::unique_ptr<Folder> real)
        : file_system_(file_system), path_(std::move(path)), real_(std::move(real)) {}

    Listing list(const ListingProgress& progress) override {
        file_system_.calls.push_back("list");
        if (const int error = file_system_.fault_for(Call::list_directory, path_); error != 0) {
            Listing failed;
            failed.error = error;
            return failed;
        }
        Listing listing = real_->list(progress);
        if (file_system_.distrust_listed_inodes) listing.inodes_trusted = false;
        for (std::size_t i = file_system_.true_listed_inodes; i < listing.inodes.size(); ++i) {
            listing.inodes[i] ^= 1;
        }
        return listing;
    }

    int stat_entry(const std::string& name, EntryStatus& status) override {
        file_system_.calls.push_back("stat " + name);
        if (const int error = file_system_.fault_for(Call::entry_exists, full(name)); error != 0) {
            return error;
        }
        const int error = real_->stat_entry(name, status);
        if (error == 0 && file_system_.whole_second_times) {
            status.change -= status.change % 1'000'000'000;
        }
        if (error == 0 && (file_system_.whole_second_times || file_system_.no_birth_times)) {
            status.birth.reset();
        }
        if (error == 0 && file_system_.after_stat) file_system_.after_stat(full(name), status);
        return error;
    }

    int rename_no_replace(const std::string& from, const std::string& to) override {
        file_system_.calls.push_back("rename_no_replace " + from + " -> " + to);
        if (file_system_.refuse_atomic_rename) {
            return EINVAL;
        }
        return rename(from, to, &Folder::rename_no_replace);
    }

    int rename_replacing(const std::string& from, const std::string& to) override {
        file_system_.calls.push_back("rename_replacing " + from + " -> " + to);
        return rename(from, to, &Folder::rename_replacing);
    }

    int generation(const std::string& name, std::uint32_t& generation) override {
        file_system_.calls.push_back("generation " + name);
        if (file_system_.no_generations) return ENOTTY;
        return real_->generation(name, generation);
    }

    int identity(EntryIdentity& identity) override { return real_->identity(identity); }

    OpenedFolder open_subfolder(const std::string& name) override {
        OpenedFolder opened = real_->open_subfolder(name);
        if (opened.folder) {
            opened.folder =
                std::make_unique<FaultyFolder>(file_system_, full(name), std::move(opened.folder));
        }
        return opened;
    }

    int stat_entry_mount(const std::string& name, MountedStatus& status) override {
        file_system_.calls.push_back("stat_mount " + name);
        if (const int error = file_system_.fault_for(Call::entry_exists, full(name)); error != 0) {
            return error;
        }
        return real_->stat_entry_mount(name, status);
    }

    int stat_folder_mount(MountedStatus& status) override {
        return real_->stat_folder_mount(status);
    }

    OpenedFolder open_parent() override {
        OpenedFolder opened = real_->open_parent();
        if (opened.folder) {
            // The path names the folder the walk expects to find there.
            const std::size_t slash = path_.rfind('/');
            opened.folder = std::make_unique<FaultyFolder>(
                file_system_,
                slash == std::string::npos || slash == 0 ? path_ + "/.." : path_.substr(0, slash),
                std::move(opened.folder));
        }
        return opened;
    }

private:
    using Call = FaultyFileSystem::Call;

    std::string full(const std::string& name) const { return path_ + "/" + name; }

    int rename(const std::string& from, const std::string& to,
               int (Folder::*real_rename)(const std::string&, const std::string&)) {
        ++file_system_.rename_calls;
        if (file_system_.before_rename) {
            file_system_.before_rename(full(from), full(to));
        }
        if (const int error = file_system_.fault_for(Call::rename, full(from)); error != 0) {
            return error;
        }
        const int error = (real_.get()->*real_rename)(from, to);
        if (error == 0 && file_system_.after_rename)
            file_system_.after_rename(full(from), full(to));
        return error;
    }

    FaultyFileSystem& file_system_;
    std::string path_;
    std::unique_ptr<Folder> real_;
};

}  // namespace

OpenedFolder FaultyFileSystem::open_folder(const std::string& path) {
    OpenedFolder opened = system_file_system().open_folder(path);
    if (opened.folder) {
        // Faults name the folder as the pass does, without a trailing '/'.
        std::string folder_path = path;
        while (folder_path.size() > 1 && folder_path.back() == '/') folder_path.pop_back();
        opened.folder =
            std::make_unique<FaultyFolder>(*this, folder_path, std::move(opened.folder));
    }
    return opened;
}

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "velmora-passes-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

StateHome::StateHome() : folder_(std::make_unique<TempFolder>()) {
    path_ = folder_->path();
    if (const char* previous = std::getenv("XDG_STATE_HOME")) previous_ = previous;
    ::setenv("XDG_STATE_HOME", path_.c_str(), 1);
}

StateHome::StateHome(std::string path) : path_(std::move(path)) {
    if (const char* previous = std::getenv("XDG_STATE_HOME")) previous_ = previous;
    ::setenv("XDG_STATE_HOME", path_.c_str(), 1);
}

StateHome::~StateHome() {
    if (previous_) {
        ::setenv("XDG_STATE_HOME", previous_->c_str(), 1);
    } else {
        ::unsetenv("XDG_STATE_HOME");
    }
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

void create_entries(const std::string& folder, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        const std::string path = folder + "/" + entry.name;
        switch (entry.kind) {
            case Entry::Kind::file:
                write_file(path, entry.name);
                break;
            case Entry::Kind::directory:
                fs::create_directory(path);
                for (const std::string& child : entry.children) {
                    write_file(path + "/" + child, child);
                }
                break;
            case Entry::Kind::symlink:
                fs::create_symlink(entry.link_target, path);
                break;
        }
    }
}

bool recreate_with_same_inode(const std::string& folder, const std::string& name,
                              const std::string& content) {
    return recreate_with_same_inode(
        folder, name, [&content](const std::string& path) { write_file(path, content); });
}

bool recreate_with_same_inode(const std::string& folder, const std::string& name,
                              const std::function<void(const std::string& path)>& make) {
    const std::string path = folder + "/" + name;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || ::unlink(path.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    const ino_t inode = status.st_ino;
    std::vector<std::string> others;
    bool found = false;
    for (int attempt = 0; attempt < 1000 && !found; ++attempt) {
        const std::string made = folder + "/new entry " + std::to_string(attempt);
        make(made);
        if (::lstat(made.c_str(), &status) == 0 && status.st_ino == inode) {
            fs::rename(made, path);
            found = true;
        } else {
            others.push_back(made);
        }
    }
    for (const std::string& other : others) fs::remove(other);
    return found;
}

std::map<std::string, std::string> snapshot(const std::string& folder) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const fs::file_status status = entry.symlink_status();
        if (fs::is_symlink(status)) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_directory(status)) {
            std::string description = "folder of";
            for (const auto& [child, what] : snapshot(entry.path().string())) {
                description += " {" + child + ": " + what + "}";
            }
            entries[name] = description;
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = "file holding " + std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

std::vector<std::string> listing_order(const std::string& folder) {
    OpenedFolder opened = system_file_system().open_folder(folder);
    if (opened.error != 0) {
        throw std::system_error(opened.error, std::generic_category(), folder);
    }
    Folder::Listing listing = opened.folder->list();
    if (listing.error != 0) {
        throw std::system_error(listing.error, std::generic_category(), folder);
    }
    return listing.names;
}

std::vector<std::string> in_listing_order(const std::vector<std::string>& listing,
                                          const std::vector<std::string>& names) {
    std::vector<std::string> ordered;
    std::copy_if(listing.begin(), listing.end(), std::back_inserter(ordered),
                 [&](const std::string& name) {
                     return std::find(names.begin(), names.end(), name) != names.end();
                 });
    return ordered;
}

}  // namespace velmora::testing
