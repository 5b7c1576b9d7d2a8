#include "names/unique_path.h"

#include "names/entry_name.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A temporary folder holding the given entries, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "names-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    void add_file(const std::u32string& name) const {
        const int fd = ::open(bytes(name).c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    void add_dangling_link(const std::u32string& name) const {
        ASSERT_EQ(::symlink("no-such-target", bytes(name).c_str()), 0);
    }
    std::string bytes(const std::u32string& name) const {
        return path_ + "/" + encode_entry_name(name);
    }
    std::u32string path() const { return decode_entry_name(path_); }

private:
    std::string path_;
};

struct TargetCase {
    const char* label;
    std::vector<std::u32string> files;
    std::u32string name;
    std::u32string expected;  // last component of the result
};

void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.label;
}

class UniquePath : public testing::TestWithParam<TargetCase> {};

TEST_P(UniquePath, PicksTheFirstFreeCandidate) {
    const TargetCase& c = GetParam();
    TemporaryFolder folder;
    for (const auto& file : c.files) folder.add_file(file);
    EXPECT_EQ(unique_path(folder.path(), c.name), folder.path() + U"/" + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UniquePath,
    testing::Values(
        TargetCase{"free", {U"a:b"}, U"a-b", U"a-b"},
        TargetCase{"taken once", {U"a-b", U"a:b"}, U"a-b", U"a-b (1)"},
        TargetCase{"report family",
                   {U"report.pdf", U"report (1).pdf", U"report (2).pdf"},
                   U"report.pdf",
                   U"report (3).pdf"},
        TargetCase{
            "double extension", {U"archive.tar.gz"}, U"archive.tar.gz", U"archive.tar (1).gz"},
        TargetCase{"no extension", {U"notes"}, U"notes", U"notes (1)"},
        TargetCase{"hidden", {U".config"}, U".config", U".config (1)"},
        TargetCase{"base keeps its spaces", {U"x - .txt"}, U"x - .txt", U"x -  (1).txt"},
        TargetCase{"gap in the family", {U"n.txt", U"n (2).txt"}, U"n.txt", U"n (1).txt"},
        TargetCase{"dot", {}, U".", U". (1)"}, TargetCase{"dot dot", {}, U"..", U".. (1)"},
        TargetCase{"escaped byte", {U"caf\xDCE9"}, U"caf\xDCE9", U"caf\xDCE9 (1)"}));

TEST(UniquePath, DanglingLinkCountsAsTaken) {
    TemporaryFolder folder;
    folder.add_dangling_link(U"x-");
    EXPECT_EQ(unique_path(folder.path(), U"x-"), folder.path() + U"/x- (1)");
}

TEST(UniquePath, TrailingSlashIsNotDoubled) {
    TemporaryFolder folder;
    folder.add_file(U"a-b");
    EXPECT_EQ(unique_path(folder.path() + U"/", U"a-b"), folder.path() + U"/a-b (1)");
    EXPECT_EQ(unique_path(folder.path() + U"/", U"c"), folder.path() + U"/c");
}

TEST(UniquePath, ATestThatCannotBeMadeCountsAsFree) {
    TemporaryFolder folder;
    const std::u32string too_long(300, U'n');
    EXPECT_EQ(unique_path(folder.path(), too_long), folder.path() + U"/" + too_long);
    EXPECT_EQ(unique_path(U"/no/such/folder", U"a"), U"/no/such/folder/a");
}

TEST(UniquePath, AsksTheSuppliedTestWithEncodedBytes) {
    std::vector<std::string> asked;
    const auto taken_twice = [&](const std::string& path) {
        asked.push_back(path);
        return asked.size() <= 2;
    };
    EXPECT_EQ(unique_path(U"d", U"caf\xDCE9.txt", taken_twice), U"d/caf\xDCE9 (2).txt");
    EXPECT_EQ(asked, (std::vector<std::string>{"d/caf\xE9.txt", "d/caf\xE9 (1).txt",
                                               "d/caf\xE9 (2).txt"}));
}

TEST(WalkCandidates, StopsAtTheSettledCandidateOrAtTheLimit) {
    std::vector<std::u32string> tried;
    const auto taken_until = [&](std::size_t count) {
        return [&tried, count](const std::u32string& candidate) {
            tried.push_back(candidate);
            return tried.size() > count ? CandidateAnswer::settled : CandidateAnswer::taken;
        };
    };

    EXPECT_EQ(walk_candidates(U"a.txt", 5, taken_until(2)), U"a (2).txt");
    EXPECT_EQ(tried, (std::vector<std::u32string>{U"a.txt", U"a (1).txt", U"a (2).txt"}));

    tried.clear();
    EXPECT_EQ(walk_candidates(U"a.txt", 3, taken_until(10)), std::nullopt);
    EXPECT_EQ(tried.size(), 3u);
}

}  // namespace
}  // namespace velmora
