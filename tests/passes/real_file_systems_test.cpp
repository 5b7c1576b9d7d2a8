// The rename pass on NTFS and exFAT as Linux mounts them through FUSE, where
// renames that never replace work differently than on ext4; and how renamed
// entries are told apart for an undo on every file system the tests can make.
// Skipped where this machine cannot mount such images.
#include "names/entry_name.h"
#include "passes/passes.h"
#include "tests/passes/fuse_mount.h"
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace velmora::testing {

std::string name_of(ImageKind kind) {
    switch (kind) {
        case ImageKind::ntfs:
            return "ntfs";
        case ImageKind::exfat:
            return "exfat";
        case ImageKind::ext4:
            return "ext4";
        case ImageKind::ext4_without_birth_times:
            return "ext4_without_birth_times";
        case ImageKind::xfs:
            return "xfs";
        case ImageKind::btrfs:
            return "btrfs";
        case ImageKind::tmpfs:
            return "tmpfs";
    }
    return "?";
}

// Found by GoogleTest beside ImageKind, so test names say which file system failed.
void PrintTo(ImageKind kind, std::ostream* out) {
    *out << name_of(kind);
}

namespace {

namespace fs = std::filesystem;

using Kind = Entry::Kind;

// Entries whose names clean to the same name: the first of them in listing
// order gets the first final name, and so on.
struct Renames {
    std::vector<std::string> names;
    std::vector<std::string> final_names;
};

struct Layout {
    std::vector<Entry> entries;                                   // a file holds its own name
    std::vector<std::pair<std::string, std::string>> hard_links;  // new name, file it names
    std::string held_open;         // a file another process keeps open during the pass
    std::vector<Renames> renames;  // entries named nowhere here keep their names
};

// ntfs-3g accepts every name Linux does. exFAT refuses " * / : < > ? \ | and
// control characters, so its dirty names use full-width forms and '#'; it
// compares names without case.
Layout layout_for(ImageKind kind) {
    if (kind == ImageKind::ntfs) {
        return {{{"a-b"},
                 {"a:b"},
                 {"x?"},
                 {"x*"},
                 {"d:1", Kind::directory, {"inside.txt"}},
                 {"d?1"},
                 {"notes."},
                 {"notes "},
                 {"--final--notes.txt"},
                 {"“q”.txt"},
                 {"target.txt"},
                 {"link?", Kind::symlink, {}, "target.txt"},
                 {"hard?.txt"},
                 {"open?.txt"}},
                {{"hard copy.txt", "hard?.txt"}},
                "open?.txt",
                {{{"a:b"}, {"a-b (1)"}},
                 {{"x?", "x*"}, {"x-", "x- (1)"}},
                 {{"d:1", "d?1"}, {"d-1", "d-1 (1)"}},
                 {{"notes.", "notes "}, {"notes", "notes (1)"}},
                 {{"--final--notes.txt"}, {"final - notes.txt"}},
                 {{"“q”.txt"}, {"'q'.txt"}},
                 {{"link?"}, {"link-"}},
                 {{"hard?.txt"}, {"hard-.txt"}},
                 {{"open?.txt"}, {"open-.txt"}}}};
    }
    return {{{"a-b"},
             {"a：b"},
             {"x#"},
             {"x＃"},
             {"d：1", Kind::directory, {"inside.txt"}},
             {"d＃1"},
             {"notes."},
             {"notes "},
             {"--final--notes.txt"},
             {"“q”.txt"},
             {"Case-"},
             {"case＃"},
             {"open＃.txt"}},
            {},
            "open＃.txt",
            {{{"a：b"}, {"a-b (1)"}},
             {{"x#", "x＃"}, {"x-", "x- (1)"}},
             {{"d：1", "d＃1"}, {"d-1", "d-1 (1)"}},
             {{"notes.", "notes "}, {"notes", "notes (1)"}},
             {{"--final--notes.txt"}, {"final - notes.txt"}},
             {{"“q”.txt"}, {"'q'.txt"}},
             {{"case＃"}, {"case- (1)"}},  // "case-" is taken by "Case-"
             {{"open＃.txt"}, {"open-.txt"}}}};
}

// Each name of the folder with the name it must have after the pass.
std::map<std::string, std::string> final_names(const Layout& layout,
                                               const std::vector<std::string>& listing) {
    std::map<std::string, std::string> finals;
    for (const std::string& name : listing) {
        finals[name] = name;
    }
    for (const Renames& renames : layout.renames) {
        const std::vector<std::string> ordered = in_listing_order(listing, renames.names);
        if (ordered.size() != renames.final_names.size()) {
            throw std::logic_error("a layout entry is missing from the folder");
        }
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            finals[ordered[i]] = renames.final_names[i];
        }
    }
    return finals;
}

std::set<std::string> names_in(const std::string& folder) {
    const std::vector<std::string> listing = listing_order(folder);
    return {listing.begin(), listing.end()};
}

std::map<std::string, nlink_t> link_counts(const std::string& folder) {
    std::map<std::string, nlink_t> counts;
    for (const std::string& name : listing_order(folder)) {
        struct stat status {};
        if (::lstat((folder + "/" + name).c_str(), &status) != 0) {
            throw std::system_error(errno, std::generic_category(), name);
        }
        counts[name] = status.st_nlink;
    }
    return counts;
}

class RenameOnMountedImage : public ::testing::TestWithParam<ImageKind> {};

TEST_P(RenameOnMountedImage, EveryEntryEndsUnderOneCleanNameAsLoggedAndUndoGivesItBack) {
    const TempFolder scratch;
    std::string why_not;
    const std::unique_ptr<MountedImage> image =
        MountedImage::make(GetParam(), scratch.path(), why_not);
    if (!image) {
        GTEST_SKIP() << why_not;
    }
    const std::string folder = image->mount_point();
    const Layout layout = layout_for(GetParam());
    create_entries(folder, layout.entries);
    for (const auto& [name, file] : layout.hard_links) {
        fs::create_hard_link(folder + "/" + file, folder + "/" + name);
    }
    // Held through the checks: a file system may keep extra names only while
    // a file is open.
    const OpenFileHolder holder(folder + "/" + layout.held_open);

    const std::map<std::string, std::string> before = snapshot(folder);
    const std::map<std::string, nlink_t> links_before = link_counts(folder);
    const std::map<std::string, std::string> finals = final_names(layout, listing_order(folder));

    Journal journal;
    FakeProgress progress;
    FakeView view{journal, progress};
    PassRequest request;
    request.folder = decode_entry_name(folder);
    RenameRecord record;
    apply_rename(request, view, &record);

    std::set<std::string> expected_names;
    int expected_renamed = 0;
    for (const auto& [name, final_name] : finals) {
        expected_names.insert(final_name);
        expected_renamed += name != final_name ? 1 : 0;
    }
    EXPECT_EQ(names_in(folder), expected_names) << "nothing lost, doubled or left behind";

    const std::map<std::string, std::string> after = snapshot(folder);
    for (const auto& [name, final_name] : finals) {
        const auto found = after.find(final_name);
        EXPECT_TRUE(found != after.end() && found->second == before.at(name))
            << '"' << name << "\" should now be \"" << final_name << '"';
    }

    const std::map<std::string, nlink_t> links_after = link_counts(folder);
    for (const auto& [name, final_name] : finals) {
        const auto found = links_after.find(final_name);
        if (found != links_after.end()) {
            EXPECT_EQ(found->second, links_before.at(name)) << "link count of " << final_name;
        }
    }

    // Every line but the summary says where one entry went; that must be true.
    ASSERT_FALSE(view.log.empty());
    const std::string prefix = "Renamed: ";
    const std::string arrow = "  →  ";
    for (std::size_t i = 0; i + 1 < view.log.size(); ++i) {
        const LogLine& line = view.log[i];
        const std::size_t arrow_at = line.text.find(arrow);
        if (line.tag != LogTag::success || !line.text.starts_with(prefix) ||
            arrow_at == std::string::npos) {
            ADD_FAILURE() << "unexpected log line: " << line.text;
            continue;
        }
        const std::string old_name = line.text.substr(prefix.size(), arrow_at - prefix.size());
        const std::string new_name = line.text.substr(arrow_at + arrow.size());
        const auto was = before.find(old_name);
        const auto is = after.find(new_name);
        EXPECT_TRUE(was != before.end() && is != after.end() && was->second == is->second)
            << "the log says \"" << old_name << "\" is now \"" << new_name << '"';
    }
    EXPECT_EQ(view.log.size() - 1, static_cast<std::size_t>(expected_renamed));
    EXPECT_EQ(view.log.back(),
              (LogLine{"--- " + std::to_string(expected_renamed) + " Files Renamed. Errors: 0 ---",
                       LogTag::summary}));
    EXPECT_TRUE(view.boxes.empty());

    // The identities the pass kept are those the file system reports later:
    // the undo finds every entry and gives the folder back as it was.
    EXPECT_EQ(record.size(), static_cast<std::size_t>(expected_renamed));
    undo_rename(request, view, record);
    EXPECT_EQ(snapshot(folder), before);
    EXPECT_EQ(link_counts(folder), links_before);
    EXPECT_EQ(view.log.back(),
              (LogLine{"--- " + std::to_string(expected_renamed) + " Files Restored. Errors: 0 ---",
                       LogTag::summary}));
    EXPECT_TRUE(view.boxes.empty());
}

// exFAT compares names through its up-case table: a name gets a suffix only
// when the drive itself would take it for another entry's. (µ, ſ and the
// kelvin sign are never kept: the cleaning rules' NFKC turns them into μ, s
// and K.)
TEST(CaseOnMountedExfat, ASuffixOnlyWhereTheDriveMergesTheNames) {
    const TempFolder scratch;
    std::string why_not;
    const std::unique_ptr<MountedImage> image =
        MountedImage::make(ImageKind::exfat, scratch.path(), why_not);
    if (!image) {
        GTEST_SKIP() << why_not;
    }
    const std::string folder = image->mount_point();
    struct Case {
        std::string kept;   // a clean name already there
        std::string dirty;  // cleans to a name that differs from it in case only
        std::string final_name;
    };
    const Case cases[] = {
        {"STRA\u00DFE.txt", "STRA\u1E9EE.txt.", "STRA\u1E9EE.txt"},  // ß, ẞ: apart
        {"\U00010400.txt", "\U00010428.txt.", "\U00010428.txt"},     // above U+FFFF: apart
        {"\u00E9.txt", "\u00C9.txt.", "\u00C9 (1).txt"},             // é, É: one
        {"\u03C3.txt", "\u03C2.txt.", "\u03C2 (1).txt"},             // σ, ς: one on exFAT
    };
    std::vector<Entry> entries;
    for (const Case& c : cases) {
        entries.push_back({c.kept});
        entries.push_back({c.dirty});
    }
    create_entries(folder, entries);
    // The drive itself keeps each kept name and its dirty neighbour apart.
    ASSERT_EQ(names_in(folder).size(), 2 * std::size(cases));

    Journal journal;
    FakeProgress progress;
    FakeView view{journal, progress};
    PassRequest request;
    request.folder = decode_entry_name(folder);
    apply_rename(request, view);

    std::set<std::string> expected;
    for (const Case& c : cases) {
        expected.insert(c.kept);
        expected.insert(c.final_name);
    }
    EXPECT_EQ(names_in(folder), expected);
    EXPECT_EQ(view.log.back(),
              (LogLine{"--- " + std::to_string(std::size(cases)) + " Files Renamed. Errors: 0 ---",
                       LogTag::summary}));
}

INSTANTIATE_TEST_SUITE_P(FuseMounts, RenameOnMountedImage,
                         ::testing::Values(ImageKind::ntfs, ImageKind::exfat),
                         [](const ::testing::TestParamInfo<ImageKind>& kind) {
                             return name_of(kind.param);
                         });

class OnEveryFileSystem : public ::testing::TestWithParam<ImageKind> {
protected:
    void SetUp() override {
        std::string why_not;
        image = MountedImage::make(GetParam(), scratch.path(), why_not);
        if (!image) GTEST_SKIP() << why_not;
        // Away from what the file system makes itself, such as lost+found.
        folder = image->mount_point() + "/work";
        fs::create_directory(folder);
    }

    const TempFolder scratch;
    std::unique_ptr<MountedImage> image;
    std::string folder;
};

// The pass takes renamed entries' inode numbers from the listing where it
// trusts them: they must be those a test of each entry gives.
TEST_P(OnEveryFileSystem, ListingGivesTheInodeNumbersOfATestWhereTrusted) {
    std::vector<Entry> entries{{"sub", Kind::directory, {"inside"}}};
    for (int i = 0; i < 300; ++i) entries.emplace_back("file " + std::to_string(i));
    // exFAT has neither links nor special files.
    if (GetParam() != ImageKind::exfat) entries.push_back({"link", Kind::symlink, {}, "file 0"});
    create_entries(folder, entries);
    if (GetParam() != ImageKind::exfat) {
        ASSERT_EQ(::mkfifo((folder + "/fifo").c_str(), 0600), 0);
        fs::create_hard_link(folder + "/file 1", folder + "/hard link");
    }

    OpenedFolder opened = system_file_system().open_folder(folder);
    ASSERT_TRUE(opened.folder);
    const Folder::Listing listing = opened.folder->list();

    ASSERT_EQ(listing.error, 0);
    EXPECT_EQ(listing.inodes_trusted, kernel_mounted(GetParam()));
    ASSERT_EQ(listing.inodes.size(), listing.names.size());
    ASSERT_EQ(listing.names.size(), entries.size() + (GetParam() != ImageKind::exfat ? 2 : 0));
    if (!listing.inodes_trusted) return;
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
        struct stat status {};
        ASSERT_EQ(::lstat((folder + "/" + listing.names[i]).c_str(), &status), 0);
        EXPECT_EQ(listing.inodes[i], status.st_ino) << listing.names[i];
    }
}

// A walk of sub-folders never tests an entry the listing shows as no folder:
// a folder must never be shown so. Where the kernel lists the folder, every
// other entry is.
TEST_P(OnEveryFileSystem, ListingShowsNoFolderAsAnythingElse) {
    std::vector<Entry> entries{
        {"sub", Kind::directory, {"inside"}}, {"empty", Kind::directory}, "file"};
    if (GetParam() != ImageKind::exfat) entries.push_back({"link", Kind::symlink, {}, "sub"});
    create_entries(folder, entries);

    OpenedFolder opened = system_file_system().open_folder(folder);
    ASSERT_TRUE(opened.folder);
    const Folder::Listing listing = opened.folder->list();

    ASSERT_EQ(listing.error, 0);
    if (listing.not_folders.empty()) {
        EXPECT_FALSE(kernel_mounted(GetParam())) << "the kernel's listing tells types";
        return;
    }
    ASSERT_EQ(listing.not_folders.size(), listing.names.size());
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
        struct stat status {};
        ASSERT_EQ(::lstat((folder + "/" + listing.names[i]).c_str(), &status), 0);
        if (S_ISDIR(status.st_mode)) {
            EXPECT_FALSE(listing.not_folders[i]) << listing.names[i];
        } else if (kernel_mounted(GetParam())) {
            EXPECT_TRUE(listing.not_folders[i]) << listing.names[i];
        }
    }
}

// Each file system's way of telling a renamed entry from a later one that
// got its inode number: birth times where the listing's numbers are trusted,
// else the inode generation, else the change time.
TEST_P(OnEveryFileSystem, UndoNeverRenamesAFileThatGotTheInodeNumberBack) {
    create_entries(folder, {{"report  v1.txt"}, {"keep  me"}});
    Journal journal;
    FakeProgress progress;
    FakeView view{journal, progress};
    PassRequest request;
    request.folder = decode_entry_name(folder);
    RenameRecord record;
    apply_rename(request, view, &record);
    ASSERT_EQ(record.size(), 2u);

    const RecordedFolder& recorded = *record.at(0).folder;
    const ImageKind kind = GetParam();
    if (kind == ImageKind::ext4_without_birth_times) {
        EXPECT_EQ(recorded.check, EntryCheck::stamped);
        EXPECT_EQ(record.at(0).stamp.kind, EntryStamp::Kind::generation);
    } else if (kernel_mounted(kind)) {
        EXPECT_EQ(recorded.check, EntryCheck::born_before_pass);
    } else {
        EXPECT_EQ(recorded.check, EntryCheck::stamped);
        EXPECT_EQ(record.at(0).stamp.kind, EntryStamp::Kind::change_time);
    }

    if (!recreate_with_same_inode(folder, "report v1.txt", "NEW DATA")) {
        GTEST_SKIP() << "no new file got the deleted file's inode number back";
    }
    undo_rename(request, view, record);

    EXPECT_EQ(snapshot(folder),
              (std::map<std::string, std::string>{{"report v1.txt", "file holding NEW DATA"},
                                                  {"keep  me", "file holding keep  me"}}));
    ASSERT_EQ(view.log.size(), 3u);
    const auto refused = std::find_if(view.log.begin(), view.log.end(), [](const LogLine& line) {
        return line.tag == LogTag::error && line.text.starts_with("ERROR: report v1.txt (") &&
               line.text.ends_with("; 'report  v1.txt' is not restored)");
    });
    EXPECT_NE(refused, view.log.end());
    EXPECT_EQ(view.log.back(), (LogLine{"--- 1 Files Restored. Errors: 1 ---", LogTag::summary}));
}

// Links have no inode generation: where birth times are missing too, the
// change time alone must tell a link made right after the pass, even where
// it counts whole seconds only.
TEST_P(OnEveryFileSystem, UndoNeverRenamesALinkThatGotTheInodeNumberBack) {
    if (GetParam() == ImageKind::exfat) GTEST_SKIP() << "exFAT has no links";
    create_entries(folder, {{"link*", Kind::symlink, {}, "first target"}});
    PassRig rig;
    rig.view.directory = folder;
    RenameRecord record;
    apply_rename(rig.request(), rig.view, &record);
    ASSERT_EQ(record.size(), 1u);

    if (!recreate_with_same_inode(folder, "link-", [](const std::string& path) {
            fs::create_symlink("other target", path);
        })) {
        GTEST_SKIP() << "no new link got the deleted link's inode number back";
    }
    rig.view.log.clear();
    undo_rename(rig.request(), rig.view, record);

    EXPECT_EQ(snapshot(folder),
              (std::map<std::string, std::string>{{"link-", "link to other target"}}));
    ASSERT_EQ(rig.view.log.size(), 2u);
    EXPECT_EQ(rig.view.log.front().tag, LogTag::error);
    EXPECT_TRUE(rig.view.log.front().text.ends_with("; 'link*' is not restored)"))
        << rig.view.log.front().text;
    EXPECT_EQ(rig.view.log.back(),
              (LogLine{"--- 0 Files Restored. Errors: 1 ---", LogTag::summary}));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, OnEveryFileSystem,
                         ::testing::Values(ImageKind::ext4, ImageKind::ext4_without_birth_times,
                                           ImageKind::xfs, ImageKind::btrfs, ImageKind::tmpfs,
                                           ImageKind::ntfs, ImageKind::exfat),
                         [](const ::testing::TestParamInfo<ImageKind>& kind) {
                             return name_of(kind.param);
                         });

}  // namespace
}  // namespace velmora::testing
