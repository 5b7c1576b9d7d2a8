#include "cli/handed_folder.h"

#include <memory>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// A Folder that lends another one's handle; the owner closes it.
class LentFolder final : public Folder {
public:
    LentFolder(Folder& folder, std::optional<std::vector<std::string>> names)
        : folder_(folder), names_(std::move(names)) {}

    Listing list(const ListingProgress& progress) override {
        if (!names_) return folder_.list(progress);
        Listing listing;
        listing.names = std::move(*names_);
        names_.reset();
        return listing;
    }
    int stat_entry(const std::string& name, EntryStatus& status) override {
        return folder_.stat_entry(name, status);
    }
    int rename_no_replace(const std::string& from, const std::string& to) override {
        return folder_.rename_no_replace(from, to);
    }
    int rename_replacing(const std::string& from, const std::string& to) override {
        return folder_.rename_replacing(from, to);
    }
    int generation(const std::string& name, std::uint32_t& generation) override {
        return folder_.generation(name, generation);
    }
    int identity(EntryIdentity& identity) override { return folder_.identity(identity); }
    OpenedFolder open_subfolder(const std::string& name) override {
        return folder_.open_subfolder(name);
    }

private:
    Folder& folder_;
    std::optional<std::vector<std::string>> names_;
};

}  // namespace

HandedFileSystem::HandedFileSystem(Folder& folder, std::vector<std::string> names)
    : folder_(folder), names_(std::move(names)) {}

OpenedFolder HandedFileSystem::open_folder(const std::string&) {
    std::optional<std::vector<std::string>> names;
    if (!listed_) {
        names = std::move(names_);
        listed_ = true;
    }
    return {0, std::make_unique<LentFolder>(folder_, std::move(names))};
}

}  // namespace velmora
