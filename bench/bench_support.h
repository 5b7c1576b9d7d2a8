#pragma once
// What the benchmarks share: fixture folders, the window driven from its
// buttons, the floors a pass is measured against, medians and the table.

#include "passes/file_system.h"
#include "window/dialogs.h"
#include "window/main_window.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

double seconds_of(const std::function<void()>& work);

class SilentDialogs : public velmora::Dialogs {
public:
    void show_box(Box, const QString&, const QString&) override { ++boxes; }
    std::u32string choose_directory() override { return {}; }
    int boxes = 0;
};

// A name that needs a fix, or a clean one, numbered so that all differ.
std::string entry_name(std::size_t number, bool needs_fix);

// The number-th of names that all clean to "x": "x" and four control
// characters, which the rules delete. 923,521 names at most.
std::string one_clean_name(std::size_t number);

// Points XDG_STATE_HOME at a temporary folder while it lives, so that the
// rename journals of measured passes go with it.
class JournalFolder {
public:
    JournalFolder();
    ~JournalFolder();
    JournalFolder(const JournalFolder&) = delete;
    JournalFolder& operator=(const JournalFolder&) = delete;

private:
    std::string path_;
};

// A fresh folder of `entries` empty files in the temporary directory, synced.
class FixtureFolder {
public:
    FixtureFolder(std::size_t entries, bool needs_fix);
    FixtureFolder(std::size_t entries, const std::function<std::string(std::size_t)>& name_of);
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The folder's listing, as the passes make it.
velmora::Folder::Listing listing_of(const std::string& folder);

// Where a script sends output it does not read.
std::ofstream thrown_away();

// The floor of a preview: list the folder and clean every name.
std::size_t preview_floor(const std::string& folder);
// The floor of a rename pass: an existence test and a no-replace rename per
// candidate, then the listing again.
std::size_t rename_floor(const std::string& folder);
double rename_floor_seconds(std::size_t entries);
// The tight floor: one listing, one no-replace rename per entry, nothing else.
std::size_t tight_rename_floor(const std::string& folder);
double tight_floor_seconds(std::size_t entries);

// The window, shown, with a pass run from a button until it has ended, and
// the longest time its event loop went without turning.
struct Window {
    SilentDialogs* dialogs = new SilentDialogs;
    velmora::MainWindow window{std::unique_ptr<velmora::Dialogs>(dialogs)};
    QTimer heartbeat;
    QElapsedTimer since_beat;
    double longest_block_ms = 0;

    Window();
    void click(const char* button_name, const std::string& folder);
};

double preview_in_window(const std::string& folder);

struct RenameRun {
    double seconds;
    double longest_block_ms;
};
// A rename pass in the window on a fresh folder of `entries` that need a fix.
RenameRun rename_run_in_window(std::size_t entries);
double rename_in_window(std::size_t entries);

// The command line on a fresh folder, its output thrown away.
double command_line_seconds(const char* command, std::size_t entries);

// The median of a figure's rounds.
double median(std::vector<double> values);

// The medians of `runs` runs of each of two measures taken in turns, so that
// both meet the same phases of a machine whose pace drifts.
template <typename F, typename G>
std::pair<double, double> median_of_turns(int runs, F first, G second) {
    std::vector<double> firsts, seconds;
    for (int i = 0; i < runs; ++i) {
        firsts.push_back(first());
        seconds.push_back(second());
    }
    return {median(firsts), median(seconds)};
}

template <typename F>
double median_of(int runs, F measure) {
    std::vector<double> values;
    for (int i = 0; i < runs; ++i) values.push_back(measure());
    return median(values);
}

struct Row {
    std::string figure;
    double measured;
    double floor;
    double target;
    std::string unit;
    bool absolute = false;  // the target bounds the measured figure itself
};
void print_table(const std::vector<Row>& rows);

// Resident and peak resident memory of this process, in KiB.
std::pair<long, long> resident_kib();

// Sets the platform (offscreen unless QT_QPA_PLATFORM says otherwise) before
// the application is made.
void use_offscreen_unless_told();

// `--rounds R` among the arguments, else `fallback`; the other arguments
// that are numbers, else `sizes`.
struct Arguments {
    int rounds;
    std::vector<std::size_t> sizes;
};
Arguments parse_arguments(int argc, char** argv, int fallback_rounds,
                          std::vector<std::size_t> fallback_sizes);

}  // namespace bench
