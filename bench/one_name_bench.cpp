// Folders whose entries all clean to one name, so that each entry takes the
// next free number: the rename pass beside a floor that numbers the entries
// as it goes, and how the window's pass, --apply and --check grow with each
// doubling beside how their floors grow. Medians of interleaved rounds.
//
//   one_name_bench [--rounds R]    16000, 32000 and 64000 entries, 5 rounds
#include "bench/bench_support.h"

#include "cli/command_line.h"
#include "names/candidates.h"
#include "names/entry_name.h"
#include "names/sanitize.h"

#include <QApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

using namespace bench;

namespace {

// The floor of a rename pass over entries that clean to few names: as
// rename_floor, but each clean name's numbers go on from where the previous
// entry with that clean name stopped, as a pass that remembers them does.
std::size_t one_name_rename_floor(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) std::abort();
    std::unordered_map<std::u32string, std::uint64_t> next_number;
    std::size_t renamed = 0;
    for (const std::string& bytes : listing_of(folder).names) {
        const std::u32string name = velmora::decode_entry_name(bytes);
        const std::u32string clean = velmora::sanitize_filename(name);
        if (clean == name) continue;
        for (std::uint64_t& number = next_number[clean];; ++number) {
            const std::string to = velmora::encode_entry_name(
                number == 0 ? clean : velmora::candidate_name(clean, number));
            struct stat status {};
            if (::fstatat(fd, to.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) continue;
            if (::renameat2(fd, bytes.c_str(), fd, to.c_str(), RENAME_NOREPLACE) != 0) {
                if (errno == EEXIST) continue;
                std::abort();
            }
            ++renamed;
            ++number;
            break;
        }
    }
    ::close(fd);
    // The refreshed list of the real pass lists and cleans once more.
    return renamed + preview_floor(folder);
}

// Entries that all clean to one name, so that each takes the next number:
// the window's rename pass against its floor, and how the rename pass,
// --apply and --check grow with each doubling, beside how their floors grow.
// Each round takes every size in turn, so that the sizes a growth compares
// meet the same phases of the machine.
void one_name_rows(int runs, std::size_t smallest, std::vector<Row>& rows) {
    const std::function<std::string(std::size_t)> one_name = one_clean_name;
    struct Times {
        std::vector<double> rename, floor, apply, check, check_floor;
    };
    const auto command_line = [&one_name](const char* command, std::size_t entries) {
        FixtureFolder folder(entries, one_name);
        std::ofstream out = thrown_away();
        std::ostringstream err;
        return seconds_of([&] {
            velmora::run_command_line({command, folder.path()}, out, err,
                                      velmora::TerminalSettings{});
        });
    };
    const std::size_t sizes[] = {smallest, 2 * smallest, 4 * smallest};
    Times taken[std::size(sizes)];
    for (int round = 0; round < runs; ++round) {
        for (std::size_t size = 0; size < std::size(sizes); ++size) {
            const std::size_t entries = sizes[size];
            Times& times = taken[size];
            {
                FixtureFolder folder(entries, one_name);
                Window w;
                times.rename.push_back(
                    seconds_of([&] { w.click("apply_rename_button", folder.path()); }));
            }
            {
                FixtureFolder folder(entries, one_name);
                times.floor.push_back(seconds_of([&] {
                    if (one_name_rename_floor(folder.path()) != entries) std::abort();
                }));
            }
            times.apply.push_back(command_line("--apply", entries));
            times.check.push_back(command_line("--check", entries));
            FixtureFolder folder(entries, one_name);
            times.check_floor.push_back(seconds_of([&] { preview_floor(folder.path()); }));
        }
    }
    for (std::size_t size = 0; size < std::size(sizes); ++size) {
        const Times& now = taken[size];
        const std::string entries = std::to_string(sizes[size]);
        if (size != 1) {
            rows.push_back({"rename pass, " + entries + " entries with one clean name",
                            median(now.rename), median(now.floor), 1.3, "s"});
        }
        if (size > 0) {
            const Times& previous = taken[size - 1];
            const std::string step =
                std::to_string(sizes[size - 1]) + " -> " + entries + " entries with one clean name";
            rows.push_back({"growth: rename pass, " + step, median(now.rename),
                            median(previous.rename), 2.2, "s"});
            rows.push_back(
                {"growth: --apply, " + step, median(now.apply), median(previous.apply), 2.2, "s"});
            rows.push_back(
                {"growth: --check, " + step, median(now.check), median(previous.check), 2.2, "s"});
            // What the file system itself adds: no target.
            rows.push_back({"growth: rename floor, " + step, median(now.floor),
                            median(previous.floor), 0, "s"});
            rows.push_back({"growth: --check floor (list and clean), " + step,
                            median(now.check_floor), median(previous.check_floor), 0, "s"});
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const JournalFolder journals;
    use_offscreen_unless_told();
    QApplication application(argc, argv);
    const Arguments arguments = parse_arguments(argc, argv, 5, {16000});
    std::vector<Row> rows;
    one_name_rows(arguments.rounds, arguments.sizes.front(), rows);
    print_table(rows);
    return 0;
}
