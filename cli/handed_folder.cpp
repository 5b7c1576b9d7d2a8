#include "cli/handed_folder.h"

#include <memory>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// A Folder that lends another one's handle; the owner closes it.
class LentFolder final : public Folder {
public:
    LentFolder(Folder& folder, std::optional<Listing> listing)
        : folder_(folder), listing_(std::move(listing)) {}

    Listing list(const ListingProgress& progress) override {
        if (!listing_) return folder_.list(progress);
        Listing listing = std::move(*listing_);
        listing_.reset();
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
    std::optional<Listing> listing_;
};

}  // namespace

HandedFileSystem::HandedFileSystem(Folder& folder, std::vector<std::string> names,
                                   std::vector<std::uint64_t> inodes, bool inodes_trusted)
    : folder_(folder) {
    listing_.names = std::move(names);
    listing_.inodes = std::move(inodes);
    listing_.inodes_trusted = inodes_trusted;
}

OpenedFolder HandedFileSystem::open_folder(const std::string&) {
    std::optional<Folder::Listing> listing;
    if (!listed_) {
        listing = std::move(listing_);
        listed_ = true;
    }
    return {0, std::make_unique<LentFolder>(folder_, std::move(listing))};
}

}  // namespace velmora
