// The tree walk on real trees in a temporary directory: the order it hands
// folders over, links and mounts it never enters, folders swapped or moved
// while it runs, failures it logs, stops, and trees deeper than the open
// files a process may have.
#include "passes/tree_walk.h"

#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/pass_steps.h"
#include "tests/passes/pass_doubles.h"
#include "tests/passes/test_mounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using Kind = Entry::Kind;
using Snapshot = std::map<std::string, std::string>;

const std::string arrow = "  \xE2\x86\x92  ";

// The name of a table's row, from the `name` of its case.
template <typename Case>
std::string row_name(const ::testing::TestParamInfo<Case>& row) {
    return row.param.name;
}
const std::string not_a_mount_line = " (a mount point: the walk stays on one mount)";

// Lists the folder at `path` as a pass does and walks its tree.
TreeWalkOutcome walk(PassRequest request, PassSink& sink, const std::string& path,
                     const TreeVisitor& visit, TreeWalkOptions options = {}) {
    const std::u32string text = decode_entry_name(path);
    request.folder = text;
    std::optional<ListedFolder> listed = list_folder(request, sink, text);
    if (!listed) {
        ADD_FAILURE() << "cannot list " << path;
        return {};
    }
    return walk_tree(request, sink, text, std::move(*listed), visit, options);
}

TreeWalkOutcome walk(PassRig& rig, const std::string& path, const TreeVisitor& visit,
                     TreeWalkOptions options = {}) {
    return walk(rig.request(), rig.view, path, visit, options);
}

// The folders handed over, by their relative path, in order.
struct Visits {
    std::vector<std::string> folders;

    void add(const WalkedFolder& walked) {
        folders.push_back(encode_entry_name(walked.relative_folder()));
    }
};

// A visitor that runs the rename pass on each folder and notes it.
TreeVisitor renaming(PassRequest request, PassSink& sink, Visits& visits) {
    return [request = std::move(request), &sink, &visits](WalkedFolder& walked) {
        visits.add(walked);
        rename_walked_folder(request, sink, walked, sanitize_filename);
    };
}

TreeVisitor renaming(PassRig& rig, Visits& visits) {
    return renaming(rig.request(), rig.view, visits);
}

std::vector<std::string> texts_of(const std::vector<LogLine>& log) {
    std::vector<std::string> texts;
    for (const LogLine& line : log) texts.push_back(line.text);
    return texts;
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Every folder below `folder` (shallow trees only), as the walk should hand
// them over: each sub-folder's tree in listing order, then the folder.
void expected_order(const std::string& folder, const std::string& relative,
                    std::vector<std::string>& order) {
    for (const std::string& name : listing_order(folder)) {
        const fs::path path = folder + "/" + name;
        if (fs::is_directory(fs::symlink_status(path))) {
            expected_order(path.string(), relative + name + "/", order);
        }
    }
    order.push_back(relative);
}

TEST(TreeWalk, HandsEachFolderOverAfterAllItHoldsHiddenFoldersAlike) {
    TempFolder tree;
    create_entries(
        tree.path(),
        {{"a", Kind::directory, {"f:1"}}, {".hidden", Kind::directory, {"h:1"}}, "top:file"});
    create_entries(tree / "a", {{"b", Kind::directory, {"g:1"}}, {"c", Kind::directory}});
    create_entries(tree / ".hidden", {{".deeper", Kind::directory, {"d:1"}}});
    std::vector<std::string> order;
    expected_order(tree.path(), "", order);
    PassRig rig;
    std::map<std::string, std::vector<std::string>> names;
    Visits visits;

    const TreeWalkOutcome outcome = walk(rig, tree.path(), [&](WalkedFolder& walked) {
        visits.add(walked);
        names[visits.folders.back()] = sorted(walked.names());
        EXPECT_EQ(walked.is_top(), visits.folders.back().empty());
    });

    EXPECT_EQ(order.size(), 6U);
    EXPECT_EQ(visits.folders, order);
    EXPECT_EQ(names["a/"], (std::vector<std::string>{"b", "c", "f:1"}));
    EXPECT_EQ(names[".hidden/.deeper/"], (std::vector<std::string>{"d:1"}));
    EXPECT_EQ(names[""], (std::vector<std::string>{".hidden", "a", "top:file"}));
    EXPECT_EQ(outcome.failures, 0U);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_TRUE(rig.view.log.empty());
}

TEST(TreeWalk, BuildsPathsForMessagesFromTheTopFolderText) {
    TempFolder tree;
    create_entries(tree.path(), {{"sub:dir", Kind::directory}});
    create_entries(tree / "sub:dir", {{"in\xff", Kind::directory}});
    PassRig rig;
    std::vector<std::string> paths;

    walk(rig, tree.path() + "/", [&](WalkedFolder& walked) {
        paths.push_back(encode_entry_name(walked.relative_path(U"x")));
        paths.push_back(encode_entry_name(walked.path_text(U"x")));
    });

    EXPECT_EQ(paths, (std::vector<std::string>{"sub:dir/in\xff/x", tree / "sub:dir/in\xff/x",
                                               "sub:dir/x", tree / "sub:dir/x", "x", tree / "x"}));
}

TEST(TreeWalk, WithoutSubfoldersHandsOverTheTopAlone) {
    TempFolder tree;
    create_entries(tree.path(), {{"sub", Kind::directory, {"a:b"}}});
    PassRig rig;
    Visits visits;
    TreeWalkOptions options;
    options.subfolders = false;

    walk(
        rig, tree.path(), [&](WalkedFolder& walked) { visits.add(walked); }, options);

    EXPECT_EQ(visits.folders, (std::vector<std::string>{""}));
    EXPECT_EQ(rig.file_system.calls, (std::vector<std::string>{"list"}));
}

TEST(TreeWalk, TestsOnlyTheEntriesTheListingMayShowAsAFolder) {
    TempFolder tree;
    create_entries(
        tree.path(),
        {{"sub", Kind::directory, {"a:b", "c"}}, "d:e", {"link", Kind::symlink, {}, "sub"}});
    ASSERT_EQ(::mkfifo((tree / "fifo").c_str(), 0600), 0);
    const std::vector<bool> not_folders =
        system_file_system().open_folder(tree.path()).folder->list().not_folders;
    if (std::find(not_folders.begin(), not_folders.end(), true) == not_folders.end()) {
        GTEST_SKIP() << "this file system's listing tells no entry types";
    }
    PassRig rig;
    Visits visits;

    walk(rig, tree.path(), renaming(rig, visits));

    std::vector<std::string> tests;
    for (const std::string& call : rig.file_system.calls) {
        if (call.starts_with("stat_mount ")) tests.push_back(call);
    }
    EXPECT_EQ(tests, (std::vector<std::string>{"stat_mount sub"}));
    EXPECT_EQ(visits.folders, (std::vector<std::string>{"sub/", ""}));
    EXPECT_TRUE(fs::exists(tree / "sub/a-b"));
    EXPECT_TRUE(fs::exists(tree / "d-e"));
}

struct LinkCase {
    const char* name;
    std::string target;  // "OUTSIDE" stands for the folder outside the tree
};

class LinkTable : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTable, RenamesALinkToAFolderButNeverEntersIt) {
    TempFolder root;
    TempFolder outside;
    create_entries(outside.path(), {"x:y"});
    create_entries(root.path(), {"sib:ling", {"tree", Kind::directory}});
    const std::string tree = root / "tree";
    const std::string target = GetParam().target == "OUTSIDE" ? outside.path() : GetParam().target;
    create_entries(tree, {{"lin:k", Kind::symlink, {}, target}, {"sub", Kind::directory, {"a:b"}}});
    PassRig rig;
    Visits visits;

    const TreeWalkOutcome outcome = walk(rig, tree, renaming(rig, visits));

    EXPECT_EQ(visits.folders, (std::vector<std::string>{"sub/", ""}));
    EXPECT_EQ(texts_of(rig.view.log),
              (std::vector<std::string>{"Renamed: sub/a:b" + arrow + "a-b",
                                        "Renamed: lin:k" + arrow + "lin-k"}));
    EXPECT_EQ(outcome.failures, 0U);
    EXPECT_EQ(snapshot(outside.path()), (Snapshot{{"x:y", "file holding x:y"}}));
    EXPECT_EQ(snapshot(root.path()),
              (Snapshot{{"sib:ling", "file holding sib:ling"},
                        {"tree", "folder of {lin-k: link to " + target +
                                     "} {sub: folder of {a-b: file holding a:b}}"}}));
}

INSTANTIATE_TEST_SUITE_P(Table, LinkTable,
                         ::testing::Values(LinkCase{"to_a_folder_outside", "OUTSIDE"},
                                           LinkCase{"to_its_parent", ".."},
                                           LinkCase{"to_its_own_folder", "."},
                                           LinkCase{"to_the_parent_of_the_top", "../.."}),
                         row_name<LinkCase>);

// A folder of the real file system, every call passed on; what is opened
// through it is wrapped again by `wrap`. Tests override what they play.
class ForwardingFolder : public Folder {
public:
    explicit ForwardingFolder(std::unique_ptr<Folder> real) : real_(std::move(real)) {}

    Listing list(const ListingProgress& progress) override { return real_->list(progress); }
    int stat_entry(const std::string& name, EntryStatus& status) override {
        return real_->stat_entry(name, status);
    }
    int rename_no_replace(const std::string& from, const std::string& to) override {
        return real_->rename_no_replace(from, to);
    }
    int rename_replacing(const std::string& from, const std::string& to) override {
        return real_->rename_replacing(from, to);
    }
    int identity(EntryIdentity& identity) override { return real_->identity(identity); }
    OpenedFolder open_subfolder(const std::string& name) override {
        return wrapped(real_->open_subfolder(name));
    }
    int stat_entry_mount(const std::string& name, MountedStatus& status) override {
        return real_->stat_entry_mount(name, status);
    }
    int stat_folder_mount(MountedStatus& status) override {
        return real_->stat_folder_mount(status);
    }
    OpenedFolder open_parent() override { return wrapped(real_->open_parent()); }

protected:
    virtual std::unique_ptr<Folder> wrap(std::unique_ptr<Folder> real) = 0;

    OpenedFolder wrapped(OpenedFolder opened) {
        if (opened.folder) opened.folder = wrap(std::move(opened.folder));
        return opened;
    }

    std::unique_ptr<Folder> real_;
};

// The real file system, seen through folders of type `WrappedFolder`.
template <typename WrappedFolder, typename... Arguments>
class WrappingFileSystem final : public FileSystem {
public:
    explicit WrappingFileSystem(Arguments... arguments) : arguments_(arguments...) {}

    OpenedFolder open_folder(const std::string& path) override {
        OpenedFolder opened = system_file_system().open_folder(path);
        if (opened.folder) {
            opened.folder = std::apply(
                [&](auto... values) {
                    return std::make_unique<WrappedFolder>(std::move(opened.folder), values...);
                },
                arguments_);
        }
        return opened;
    }

private:
    std::tuple<Arguments...> arguments_;
};

// A system whose statx has no mount id for an entry tested by name: only the
// check on the opened handle, which has its own way to the mount id, can
// tell a bind mount then.
class NoEntryMountIds final : public ForwardingFolder {
public:
    using ForwardingFolder::ForwardingFolder;

    int stat_entry_mount(const std::string& name, MountedStatus& status) override {
        const int error = real_->stat_entry_mount(name, status);
        status.mount_id = 0;
        return error;
    }

private:
    std::unique_ptr<Folder> wrap(std::unique_ptr<Folder> real) override {
        return std::make_unique<NoEntryMountIds>(std::move(real));
    }
};

struct MountCase {
    const char* name;
    TestMount::Kind kind;
    bool source_is_the_tree;  // else a folder outside it
    bool no_entry_mount_ids;  // the walk sees mount ids only on handles
};

class MountTable : public ::testing::TestWithParam<MountCase> {};

TEST_P(MountTable, RenamesTheMountPointButNeverEntersIt) {
    const MountCase& param = GetParam();
    TempFolder root;
    create_entries(root.path(), {{"outside", Kind::directory, {"private:file"}},
                                 {"tree", Kind::directory, {"top:file"}}});
    const std::string tree = root / "tree";
    create_entries(tree, {{"mn:t", Kind::directory}, {"inner:dir", Kind::directory, {"a:b"}}});
    const TestMount mount(param.kind, tree + "/mn:t",
                          param.source_is_the_tree ? tree : root / "outside");
    if (mount.error() != 0) GTEST_SKIP() << mount.why_not();
    if (param.kind == TestMount::Kind::tmpfs) create_entries(tree + "/mn:t", {"private:file"});
    const Snapshot mounted_before = snapshot(tree + "/mn:t");
    PassRig rig;
    WrappingFileSystem<NoEntryMountIds> no_entry_mount_ids;
    PassRequest request = rig.request();
    if (param.no_entry_mount_ids) request.file_system = &no_entry_mount_ids;
    Visits visits;

    const TreeWalkOutcome outcome =
        walk(request, rig.view, tree, renaming(request, rig.view, visits));

    EXPECT_EQ(visits.folders, (std::vector<std::string>{"inner:dir/", ""}));
    EXPECT_EQ(outcome.failures, 0U);
    // The mount point is an entry of its folder like any other; a rename of it
    // is the kernel's to allow.
    EXPECT_EQ(
        sorted(texts_of(rig.view.log)),
        sorted({"Not entered: mn:t" + not_a_mount_line, "Renamed: inner:dir/a:b" + arrow + "a-b",
                "Renamed: inner:dir" + arrow + "inner-dir",
                "Renamed: top:file" + arrow + "top-file",
                "ERROR: mn:t ([Errno 16] Device or resource busy: '" + tree + "/mn:t' -> '" + tree +
                    "/mn-t')"}));
    // It reports no outcome of its own: neither a success nor an error.
    EXPECT_NE(std::find(rig.view.log.begin(), rig.view.log.end(),
                        LogLine{"Not entered: mn:t" + not_a_mount_line, LogTag::note}),
              rig.view.log.end());
    if (!param.source_is_the_tree) {
        EXPECT_EQ(snapshot(tree + "/mn:t"), mounted_before);
        EXPECT_EQ(snapshot(root / "outside"),
                  (Snapshot{{"private:file", "file holding private:file"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MountTable,
    ::testing::Values(
        MountCase{"bind_mount_of_a_folder_outside", TestMount::Kind::bind, false, false},
        MountCase{"bind_mount_of_the_tree_itself", TestMount::Kind::bind, true, false},
        MountCase{"another_file_system", TestMount::Kind::tmpfs, false, false},
        MountCase{"bind_mount_seen_only_on_the_opened_handle", TestMount::Kind::bind, false, true}),
    row_name<MountCase>);

// Runs `before_open` just before each sub-folder is opened, as another
// program might swap it at the worst moment.
using BeforeOpen = std::function<void(const std::string& name)>;

class SwappingFolder final : public ForwardingFolder {
public:
    SwappingFolder(std::unique_ptr<Folder> real, BeforeOpen* before_open)
        : ForwardingFolder(std::move(real)), before_open_(before_open) {}

    OpenedFolder open_subfolder(const std::string& name) override {
        (*before_open_)(name);
        return ForwardingFolder::open_subfolder(name);
    }

private:
    std::unique_ptr<Folder> wrap(std::unique_ptr<Folder> real) override {
        return std::make_unique<SwappingFolder>(std::move(real), before_open_);
    }

    BeforeOpen* before_open_;
};

struct SwapCase {
    const char* name;
    // Puts something new at `path` once the folder there has moved away.
    std::function<void(const std::string& path, const std::string& outside)> replace;
};

class SwapTable : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapTable, NeverEntersAFolderSwappedBetweenItsTestAndItsOpening) {
    TempFolder root;
    create_entries(root.path(),
                   {{"outside", Kind::directory, {"x:y"}}, {"tree", Kind::directory, {"t:1"}}});
    const std::string tree = root / "tree";
    create_entries(tree, {{"sub", Kind::directory, {"a:b"}}});
    BeforeOpen swap = [&](const std::string& name) {
        if (name != "sub" || fs::exists(root / "sub.old")) return;
        fs::rename(tree + "/sub", root / "sub.old");
        GetParam().replace(tree + "/sub", root / "outside");
    };
    WrappingFileSystem<SwappingFolder, BeforeOpen*> file_system(&swap);
    PassRig rig;
    PassRequest request = rig.request();
    request.file_system = &file_system;
    Visits visits;

    const TreeWalkOutcome outcome =
        walk(request, rig.view, tree, renaming(request, rig.view, visits));

    EXPECT_EQ(visits.folders, (std::vector<std::string>{""}));
    EXPECT_EQ(outcome.failures, 1U);
    EXPECT_EQ(
        rig.view.log,
        (std::vector<LogLine>{
            {"ERROR: sub (not entered: it is no longer the folder the walk found)", LogTag::error},
            {"Renamed: t:1" + arrow + "t-1", LogTag::success}}));
    EXPECT_EQ(snapshot(root / "outside"), (Snapshot{{"x:y", "file holding x:y"}}));
    EXPECT_EQ(snapshot(root / "sub.old"), (Snapshot{{"a:b", "file holding a:b"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SwapTable,
    ::testing::Values(SwapCase{"for_a_link_to_a_folder_outside",
                               [](const std::string& path, const std::string& outside) {
                                   fs::create_directory_symlink(outside, path);
                               }},
                      SwapCase{"for_a_link_to_its_parent",
                               [](const std::string& path, const std::string&) {
                                   fs::create_directory_symlink("..", path);
                               }},
                      SwapCase{"for_another_folder",
                               [](const std::string& path, const std::string&) {
                                   fs::create_directory(path);
                                   write_file(path + "/n:ew", "n:ew");
                               }},
                      SwapCase{"for_a_file", [](const std::string& path,
                                                const std::string&) { write_file(path, "file"); }}),
    row_name<SwapCase>);

TEST(TreeWalk, RenamesButNeverEntersAFolderAnEarlierVisitSwappedForALink) {
    TempFolder root;
    create_entries(root.path(), {{"outside", Kind::directory, {"x:y"}}, {"tree", Kind::directory}});
    const std::string tree = root / "tree";
    create_entries(tree, {{"a", Kind::directory, {"a:1"}}, {"b", Kind::directory, {"b:1"}}});
    const std::vector<std::string> order = listing_order(tree);
    const std::string first = order.at(0);
    const std::string second = order.at(1);
    PassRig rig;
    Visits visits;

    const TreeWalkOutcome outcome = walk(rig, tree, [&](WalkedFolder& walked) {
        if (walked.relative_folder() == decode_entry_name(first + "/")) {
            fs::rename(tree + "/" + second, root / "moved");
            fs::create_directory_symlink(root / "outside", tree + "/" + second);
        }
        renaming(rig, visits)(walked);
    });

    EXPECT_EQ(visits.folders, (std::vector<std::string>{first + "/", ""}));
    EXPECT_EQ(outcome.failures, 0U);
    EXPECT_EQ(texts_of(rig.view.log), (std::vector<std::string>{"Renamed: " + first + "/" + first +
                                                                ":1" + arrow + first + "-1"}));
    EXPECT_EQ(snapshot(root / "outside"), (Snapshot{{"x:y", "file holding x:y"}}));
    EXPECT_EQ(snapshot(root / "moved"),
              (Snapshot{{second + ":1", "file holding " + second + ":1"}}));
}

// A folder another program renames once the listing showed it is not walked
// under its new name, which the walk never listed; the log says it was left.
TEST(TreeWalk, SaysWhenAListedFolderIsGoneBeforeItsTurn) {
    TempFolder tree;
    create_entries(tree.path(), {{"a", Kind::directory, {"a:1"}}, {"b", Kind::directory, {"b:1"}}});
    const std::vector<std::string> order = listing_order(tree.path());
    const std::string first = order.at(0);
    const std::string second = order.at(1);
    PassRig rig;
    Visits visits;

    const TreeWalkOutcome outcome = walk(rig, tree.path(), [&](WalkedFolder& walked) {
        if (walked.relative_folder() == decode_entry_name(first + "/")) {
            fs::rename(tree / second, tree / (second + "2"));
        }
        renaming(rig, visits)(walked);
    });

    EXPECT_EQ(visits.folders, (std::vector<std::string>{first + "/", ""}));
    EXPECT_EQ(outcome.failures, 0U);
    EXPECT_EQ(
        rig.view.log,
        (std::vector<LogLine>{
            {"Renamed: " + first + "/" + first + ":1" + arrow + first + "-1", LogTag::success},
            {"Not entered: " + second + " (no longer there under this name)", LogTag::note}}));
    EXPECT_EQ(snapshot(tree / (second + "2")),
              (Snapshot{{second + ":1", "file holding " + second + ":1"}}));
}

// The open handles of this process, or 0 when it has none left to count them.
std::size_t open_descriptors() {
    DIR* directory = ::opendir("/proc/self/fd");
    if (directory == nullptr) return 0;
    std::size_t count = 0;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] != '.') ++count;
    }
    ::closedir(directory);
    return count - 1;  // the one reading them
}

// Lowers the number of files this process may have open, until destroyed.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit lowered = saved_;
        lowered.rlim_cur = std::min(soft, saved_.rlim_max);
        set_ = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;
    bool set() const { return set_; }

private:
    rlimit saved_{};
    bool set_ = false;
};

// Removes everything inside `top`, however deep, through handles: the paths
// of a deep tree are longer than the system takes. Never follows a link.
void remove_contents(const std::string& top) {
    int fd = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::vector<std::string> way;  // the names from the top to the folder in hand
    while (fd >= 0) {
        std::optional<std::string> subfolder;
        DIR* directory = ::fdopendir(::dup(fd));
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(directory)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(directory);
        for (const std::string& name : names) {
            struct stat status {};
            if (::fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(status.st_mode)) {
                subfolder = name;
                break;
            }
            ::unlinkat(fd, name.c_str(), 0);
        }
        if (subfolder) {
            const int inner = ::openat(fd, subfolder->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
            ::close(fd);
            fd = inner;
            way.push_back(*subfolder);
            continue;
        }
        if (way.empty()) break;
        const int parent = ::openat(fd, "..", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = parent;
        ::unlinkat(fd, way.back().c_str(), AT_REMOVEDIR);
        way.pop_back();
    }
    if (fd >= 0) ::close(fd);
}

// A chain of folders named "d", `depth` of them below `top`, the deepest
// holding the file "a:b"; removed when destroyed.
class DeepChain {
public:
    DeepChain(std::string top, std::size_t depth) : top_(std::move(top)), depth_(depth) {
        int fd = ::open(top_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (std::size_t level = 0; level < depth_; ++level) {
            ::mkdirat(fd, "d", 0755);
            const int inner = ::openat(fd, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            fd = inner;
        }
        ::close(::openat(fd, "a:b", O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
        ::close(fd);
    }
    ~DeepChain() { remove_contents(top_); }
    DeepChain(const DeepChain&) = delete;
    DeepChain& operator=(const DeepChain&) = delete;

    // The names in the deepest folder.
    std::vector<std::string> deepest_names() const {
        OpenedFolder opened = system_file_system().open_folder(top_);
        for (std::size_t level = 0; level < depth_ && opened.folder; ++level) {
            opened = opened.folder->open_subfolder("d");
        }
        if (!opened.folder) return {"cannot reach the deepest folder"};
        return opened.folder->list().names;
    }

private:
    std::string top_;
    std::size_t depth_;
};

class DeepTable : public ::testing::TestWithParam<rlim_t> {};

TEST_P(DeepTable, WalksATreeDeeperThanTheFilesTheProcessMayOpen) {
    constexpr std::size_t depth = 3000;
    TempFolder tree;
    const DeepChain chain(tree.path(), depth);
    PassRig rig;
    std::size_t visits = 0;
    std::size_t most_open = 0;
    // What else the process may need while the walk is deep: the journal,
    // a listing's own handle, a sanitizer's pipe.
    constexpr int wanted_spare = 4;
    int fewest_spare = wanted_spare;
    const std::size_t open_before = open_descriptors();
    TreeWalkOutcome outcome;
    {
        const DescriptorLimit limit(GetParam());
        ASSERT_TRUE(limit.set());
        outcome = walk(rig, tree.path(), [&](WalkedFolder& walked) {
            ++visits;
            most_open = std::max(most_open, open_descriptors());
            std::vector<int> spare;
            for (int i = 0; i < wanted_spare; ++i) {
                const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                if (fd < 0) break;
                spare.push_back(fd);
            }
            fewest_spare = std::min(fewest_spare, static_cast<int>(spare.size()));
            for (const int fd : spare) ::close(fd);
            rename_walked_folder(rig.request(), rig.view, walked, sanitize_filename);
        });
    }

    std::string path;
    for (std::size_t level = 0; level < depth; ++level) path += "d/";
    EXPECT_EQ(visits, depth + 1);
    EXPECT_EQ(outcome.failures, 0U);
    EXPECT_EQ(fewest_spare, wanted_spare);
    EXPECT_EQ(texts_of(rig.view.log),
              (std::vector<std::string>{"Renamed: " + path + "a:b" + arrow + "a-b"}));
    EXPECT_EQ(chain.deepest_names(), (std::vector<std::string>{"a-b"}));
    // 64 folders, and one more while one of them is listed.
    EXPECT_LE(most_open, open_before + 64 + 1);
}

INSTANTIATE_TEST_SUITE_P(Table, DeepTable, ::testing::Values(rlim_t{64}, rlim_t{256}),
                         [](const auto& row) { return "limit_" + std::to_string(row.param); });

struct MovedCase {
    const char* name;
    // Done while the folder "x1/x2/x3/" is handed over, after its renames.
    std::function<void(const std::string& tree)> change;
    std::vector<std::string> visited;
    std::string error;  // "TREE" stands for the tree's path
    Snapshot after;
};

class MovedTable : public ::testing::TestWithParam<MovedCase> {};

TEST_P(MovedTable, RefusesAFolderThatIsNoLongerThereWhenOpenedAgainThroughItsChild) {
    TempFolder tree;
    create_entries(tree.path(), {"p:q", {"x1", Kind::directory, {"p:q"}}});
    create_entries(tree / "x1", {{"x2", Kind::directory, {"p:q"}}});
    create_entries(tree / "x1/x2", {{"x3", Kind::directory, {"p:q"}}});
    create_entries(tree / "x1/x2/x3", {{"x4", Kind::directory, {"p:q"}}});
    PassRig rig;
    Visits visits;
    TreeWalkOptions options;
    // Two handles: each folder's parent is closed by the time it is handed over.
    options.open_folders = 2;

    const TreeWalkOutcome outcome = walk(
        rig, tree.path(),
        [&](WalkedFolder& walked) {
            renaming(rig, visits)(walked);
            if (visits.folders.back() == "x1/x2/x3/") GetParam().change(tree.path());
        },
        options);

    std::string error = GetParam().error;
    if (const std::size_t at = error.find("TREE"); at != std::string::npos) {
        error.replace(at, 4, tree.path());
    }
    EXPECT_EQ(visits.folders, GetParam().visited);
    EXPECT_EQ(outcome.failures, 1U);
    ASSERT_FALSE(rig.view.log.empty());
    EXPECT_EQ(rig.view.log.back(), (LogLine{error, LogTag::error}));
    EXPECT_EQ(snapshot(tree.path()), GetParam().after);
}

const std::string untouched_x1 =
    "folder of {p:q: file holding p:q} {x2: folder of {p:q: file holding p:q}}";
const std::string renamed_x3 =
    "folder of {p-q: file holding p:q} {x4: folder of {p-q: file holding p:q}}";

INSTANTIATE_TEST_SUITE_P(
    Table, MovedTable,
    ::testing::Values(
        MovedCase{"moved_out_of_its_parent",
                  [](const std::string& tree) { fs::rename(tree + "/x1/x2/x3", tree + "/moved"); },
                  {"x1/x2/x3/x4/", "x1/x2/x3/"},
                  "ERROR: x1/x2 (moved or replaced while the walk ran; nothing more is done in it "
                  "or in the folders that hold it)",
                  {{"p:q", "file holding p:q"}, {"x1", untouched_x1}, {"moved", renamed_x3}}},
        MovedCase{"moved_with_its_parent",
                  [](const std::string& tree) { fs::rename(tree + "/x1/x2", tree + "/moved"); },
                  // x2 is no longer x1's entry: nothing more is done in it.
                  {"x1/x2/x3/x4/", "x1/x2/x3/"},
                  "ERROR: x1/x2 (moved or replaced while the walk ran; nothing more is done in it "
                  "or in the folders that hold it)",
                  {{"p:q", "file holding p:q"},
                   {"x1", "folder of {p:q: file holding p:q}"},
                   {"moved", "folder of {p:q: file holding p:q} {x3: " + renamed_x3 + "}"}}}),
    row_name<MovedCase>);

// A folder moved out of its place while the walk is in it, or in a folder
// it holds: left with all it holds, and the walk goes on with the rest.
struct LeftCase {
    const char* name;
    // Done while "a/b/" is handed over, after its renames; `outside` is a
    // folder beside the tree.
    std::function<void(const std::string& tree, const std::string& outside)> change;
    Snapshot tree_after;
    Snapshot outside_after;
};

class LeftTable : public ::testing::TestWithParam<LeftCase> {};

TEST_P(LeftTable, LeavesAFolderMovedOutOfItsPlaceAndGoesOnWithTheRest) {
    TempFolder tree;
    TempFolder outside;
    create_entries(tree.path(), {"p:q", {"a", Kind::directory, {"p:q"}}});
    create_entries(tree / "a", {{"b", Kind::directory, {"p:q"}}});
    PassRig rig;
    Visits visits;

    const TreeWalkOutcome outcome = walk(rig, tree.path(), [&](WalkedFolder& walked) {
        renaming(rig, visits)(walked);
        if (visits.folders.back() == "a/b/") GetParam().change(tree.path(), outside.path());
    });

    EXPECT_EQ(visits.folders, (std::vector<std::string>{"a/b/", ""}));
    EXPECT_EQ(outcome.failures, 0U);
    EXPECT_EQ(texts_of(rig.view.log),
              (std::vector<std::string>{"Renamed: a/b/p:q" + arrow + "p-q",
                                        "Not entered: a (moved out of its place in the tree while "
                                        "the walk was in it; nothing more is done in it)",
                                        "Renamed: p:q" + arrow + "p-q"}));
    EXPECT_EQ(snapshot(tree.path()), GetParam().tree_after);
    EXPECT_EQ(snapshot(outside.path()), GetParam().outside_after);
}

const std::string left_a =
    "folder of {b: folder of {p-q: file holding p:q}} {p:q: file holding p:q}";

INSTANTIATE_TEST_SUITE_P(
    Table, LeftTable,
    ::testing::Values(LeftCase{"moved_out_of_the_tree",
                               [](const std::string& tree, const std::string& outside) {
                                   fs::rename(tree + "/a", outside + "/a");
                               },
                               {{"p-q", "file holding p:q"}},
                               {{"a", left_a}}},
                      LeftCase{"renamed_by_another_program",
                               [](const std::string& tree, const std::string&) {
                                   fs::rename(tree + "/a", tree + "/a:2");
                               },
                               {{"p-q", "file holding p:q"}, {"a:2", left_a}},
                               {}},
                      LeftCase{"replaced_by_another_folder",
                               [](const std::string& tree, const std::string& outside) {
                                   fs::rename(tree + "/a", outside + "/a");
                                   fs::create_directory(tree + "/a");
                               },
                               {{"p-q", "file holding p:q"}, {"a", "folder of"}},
                               {{"a", left_a}}}),
    row_name<LeftCase>);

// Asks to stop once `stage` has been reported `at` times or more; at once
// when `at` is 0.
// Plays a user who asks to stop once the walk reports `at` entries done at
// `stage`, or before anything when `at` is 0.
class StopAt final : public PassSink {
public:
    StopAt(PassSink& shown, PassProgress::Stage stage, std::size_t at)
        : shown_(shown), stage_(stage), at_(at) {
        if (at == 0) stop_.request_stop();
    }

    void report(PassEvent event) override {
        if (const auto* progress = std::get_if<PassProgress>(&event)) {
            EXPECT_EQ(progress->total, 0U);
            if (progress->stage == stage_ && progress->done >= at_) stop_.request_stop();
        }
        shown_.report(std::move(event));
    }
    std::stop_token stop() const { return stop_.get_token(); }

private:
    PassSink& shown_;
    PassProgress::Stage stage_;
    std::size_t at_;
    std::stop_source stop_;
};

struct StopCase {
    const char* name;
    PassProgress::Stage stage;
    std::size_t at;
    std::vector<std::string> visited;
    std::size_t renamed;
};

class StopTable : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopTable, EndsTheWalkAfterTheEntryInHand) {
    TempFolder tree;
    create_entries(tree.path(), {"t:1", {"sub", Kind::directory, {"a:1", "a:2", "a:3"}}});
    PassRig rig;
    StopAt sink(rig.view, GetParam().stage, GetParam().at);
    PassRequest request = rig.request();
    request.stop = sink.stop();
    Visits visits;

    const TreeWalkOutcome outcome =
        walk(request, sink, tree.path(), renaming(request, sink, visits));

    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(visits.folders, GetParam().visited);
    EXPECT_EQ(rig.view.log.size(), GetParam().renamed);
    std::size_t renamed = 0;
    for (const auto& [name, what] : snapshot(tree / "sub")) renamed += name.find('-') != name.npos;
    EXPECT_EQ(renamed, GetParam().renamed);
    EXPECT_TRUE(fs::exists(tree / "t:1"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, StopTable,
    ::testing::Values(
        StopCase{"before_the_first_entry", PassProgress::Stage::listing, 0, {}, 0},
        StopCase{"after_the_first_entry_tested", PassProgress::Stage::listing, 1, {}, 0},
        StopCase{"after_the_first_rename", PassProgress::Stage::renaming, 1, {"sub/"}, 1}),
    row_name<StopCase>);

struct FailureCase {
    const char* name;
    FaultyFileSystem::Call call;
    int error;
    std::string line;  // "TREE" stands for the tree's path
};

class FailureTable : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureTable, LogsAFolderItCannotEnterAndGoesOn) {
    TempFolder tree;
    create_entries(tree.path(),
                   {{"bad", Kind::directory, {"a:b"}}, {"good", Kind::directory, {"c:d"}}});
    PassRig rig;
    rig.file_system.faults.push_back({GetParam().call, tree / "bad", GetParam().error});
    Visits visits;

    const TreeWalkOutcome outcome = walk(rig, tree.path(), renaming(rig, visits));

    std::string line = GetParam().line;
    line.replace(line.find("TREE"), 4, tree.path());
    EXPECT_EQ(sorted(visits.folders), (std::vector<std::string>{"", "good/"}));
    EXPECT_EQ(outcome.failures, 1U);
    EXPECT_EQ(sorted(texts_of(rig.view.log)), sorted({line, "Renamed: good/c:d" + arrow + "c-d"}));
    EXPECT_EQ(snapshot(tree / "bad"), (Snapshot{{"a:b", "file holding a:b"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailureTable,
    ::testing::Values(FailureCase{"listing", FaultyFileSystem::Call::list_directory, EACCES,
                                  "ERROR: bad ([Errno 13] Permission denied: 'TREE/bad')"},
                      FailureCase{"test", FaultyFileSystem::Call::entry_exists, EIO,
                                  "ERROR: bad ([Errno 5] Input/output error: 'TREE/bad')"}),
    row_name<FailureCase>);

}  // namespace
}  // namespace velmora::testing
