#include "passes/listing_stream.h"

#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {
namespace {

struct Drained {
    std::vector<std::string> names;
    std::vector<std::uint64_t> inodes;
    // Each event in order: "piece N" for N names, "progress N".
    std::vector<std::string> events;
};

Drained drain(ListingStream& stream, bool stop_at_first_report = false) {
    Drained drained;
    while (std::optional<ListingStream::Event> event = stream.next()) {
        if (event->piece) {
            Folder::Listing& piece = *event->piece;
            EXPECT_EQ(piece.inodes.size(), piece.names.size());
            drained.events.push_back("piece " + std::to_string(piece.names.size()));
            drained.names.insert(drained.names.end(), piece.names.begin(), piece.names.end());
            drained.inodes.insert(drained.inodes.end(), piece.inodes.begin(), piece.inodes.end());
        } else {
            drained.events.push_back("progress " + std::to_string(event->names_so_far));
            if (stop_at_first_report) stream.stop();
        }
    }
    return drained;
}

TEST(ListingStream, HandsOverTheListingInPiecesEachBeforeItsReport) {
    TempFolder folder;
    for (int i = 0; i < 9000; ++i) write_file(folder / ("entry " + std::to_string(i)), "");
    OpenedFolder opened = system_file_system().open_folder(folder.path());
    ASSERT_NE(opened.folder, nullptr);
    const Folder::Listing whole = opened.folder->list();

    ListingStream stream(*opened.folder);
    const Drained drained = drain(stream);

    EXPECT_EQ(drained.names, whole.names);
    EXPECT_EQ(drained.inodes, whole.inodes);
    EXPECT_EQ(drained.events, (std::vector<std::string>{"piece 4096", "progress 4096", "piece 4096",
                                                        "progress 8192", "piece 808"}));
    EXPECT_EQ(stream.outcome().error, 0);
    EXPECT_FALSE(stream.outcome().stopped);
    EXPECT_TRUE(stream.outcome().inodes_trusted || !whole.inodes_trusted);
    EXPECT_TRUE(stream.outcome().names.empty());
}

// A folder whose listing never ends unless told to stop, ten names at a time.
class EndlessFolder final : public Folder {
public:
    Listing list(const ListingProgress&) override { return {}; }
    Listing list_in_pieces(const ListingProgress& progress, const ListingPiece& take) override {
        Listing outcome;
        for (std::size_t listed = 10;; listed += 10) {
            Listing piece;
            piece.names.assign(10, "name");
            piece.inodes.assign(10, 1);
            take(std::move(piece));
            if (!progress(listed)) {
                outcome.stopped = true;
                return outcome;
            }
        }
    }
    int stat_entry(const std::string&, EntryStatus&) override { return ENOSYS; }
    int rename_no_replace(const std::string&, const std::string&) override { return ENOSYS; }
    int rename_replacing(const std::string&, const std::string&) override { return ENOSYS; }
    int identity(EntryIdentity&) override { return ENOSYS; }
    OpenedFolder open_subfolder(const std::string&) override { return {ENOSYS, nullptr}; }
};

TEST(ListingStream, StopEndsTheListingAtItsNextReport) {
    EndlessFolder folder;
    ListingStream stream(folder);
    const Drained drained = drain(stream, true);
    EXPECT_TRUE(stream.outcome().stopped);
    ASSERT_FALSE(drained.events.empty());
    EXPECT_EQ(drained.events.back().rfind("progress ", 0), 0u);
}

TEST(ListingStream, StoppedBeforeTheFirstQuestionStillEnds) {
    EndlessFolder folder;
    ListingStream stream(folder);
    stream.stop();
    drain(stream);
    EXPECT_TRUE(stream.outcome().stopped);
}

// A folder that lists as doubles do, by list() alone.
class PlainFolder final : public Folder {
public:
    Listing list(const ListingProgress& progress) override {
        if (failure) throw std::runtime_error("out of memory");
        Listing listing;
        listing.error = error;
        if (error != 0) return listing;
        listing.names = {"a", "b", "c"};
        listing.inodes = {1, 2, 3};
        listing.inodes_trusted = true;
        listing.stopped = progress && !progress(2);
        return listing;
    }
    int stat_entry(const std::string&, EntryStatus&) override { return ENOSYS; }
    int rename_no_replace(const std::string&, const std::string&) override { return ENOSYS; }
    int rename_replacing(const std::string&, const std::string&) override { return ENOSYS; }
    int identity(EntryIdentity&) override { return ENOSYS; }
    OpenedFolder open_subfolder(const std::string&) override { return {ENOSYS, nullptr}; }

    int error = 0;
    bool failure = false;
};

TEST(ListingStream, AFolderThatListsAtOnceGivesItsReportsThenOnePiece) {
    PlainFolder folder;
    ListingStream stream(folder);
    const Drained drained = drain(stream);
    EXPECT_EQ(drained.events, (std::vector<std::string>{"progress 2", "piece 3"}));
    EXPECT_EQ(drained.names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(stream.outcome().inodes_trusted);
}

TEST(ListingStream, AFailedListingHandsOverNoNamesAndTellsItsError) {
    PlainFolder folder;
    folder.error = EACCES;
    ListingStream stream(folder);
    const Drained drained = drain(stream);
    EXPECT_TRUE(drained.names.empty());
    EXPECT_EQ(stream.outcome().error, EACCES);
}

TEST(ListingStream, AnErrorRaisedWhileListingIsRaisedToTheCaller) {
    PlainFolder folder;
    folder.failure = true;
    ListingStream stream(folder);
    EXPECT_THROW(stream.next(), std::runtime_error);
    EXPECT_FALSE(stream.next().has_value());
}

}  // namespace
}  // namespace velmora::testing
