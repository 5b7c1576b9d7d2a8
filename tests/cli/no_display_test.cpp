// The built program on a machine with no display at all: the command line
// must answer without ever starting Qt's window system.
#include "tests/passes/pass_doubles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmora::testing {
namespace {

struct ProgramRun {
    int status = -1;  // the exit status, or -1 when it did not exit by itself
    std::string out;
    std::string err;
};
void PrintTo(const ProgramRun& run, std::ostream* out) {
    *out << "status " << run.status << "\nout:\n" << run.out << "err:\n" << run.err;
}

// The environment of the tests without anything that names a display or a
// Qt platform, so that a window could not open anywhere, and without NO_COLOR.
std::vector<std::string> environment_without_display() {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view text = *variable;
        const std::string_view name = text.substr(0, text.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
            name == "NO_COLOR") {
            continue;
        }
        environment.emplace_back(text);
    }
    return environment;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Reads until the end, or until a terminal's other side is closed (EIO).
std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// Where the program writes: standard output and standard error each into a
// pipe, or both onto one pseudo terminal, read back as `out`.
enum class Streams { pipes, terminal };

// Runs the program with `arguments` and no display; stops it when it has not
// ended after a while.
ProgramRun run_program(const std::vector<std::string>& arguments,
                       const std::vector<std::string>& more_environment = {},
                       Streams streams = Streams::pipes) {
    std::vector<std::string> argv_texts{VELMORA_BINARY};
    argv_texts.insert(argv_texts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = environment_without_display();
    environment.insert(environment.end(), more_environment.begin(), more_environment.end());
    std::vector<char*> argv = pointers_to(argv_texts);
    std::vector<char*> envp = pointers_to(environment);

    int out_pipe[2];
    int err_pipe[2];
    if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) return {};
    if (streams == Streams::terminal) {
        // The terminal's side the program writes to stands in for both pipes.
        int terminal = -1;
        int program_side = -1;
        if (::openpty(&terminal, &program_side, nullptr, nullptr, nullptr) != 0) return {};
        ::fcntl(terminal, F_SETFD, FD_CLOEXEC);
        ::fcntl(program_side, F_SETFD, FD_CLOEXEC);
        ::close(out_pipe[0]);
        ::close(out_pipe[1]);
        ::close(err_pipe[1]);
        out_pipe[0] = terminal;
        out_pipe[1] = program_side;
        err_pipe[1] = ::dup(program_side);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    ProgramRun run;
    if (spawned != 0) {
        run.err = std::string("posix_spawn: ") + std::strerror(spawned);
    } else {
        int wait_status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (::waitpid(pid, &wait_status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &wait_status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (WIFEXITED(wait_status)) run.status = WEXITSTATUS(wait_status);
        run.out = read_all(out_pipe[0]);
        run.err += read_all(err_pipe[0]);
    }
    ::close(out_pipe[0]);
    ::close(err_pipe[0]);
    return run;
}

const std::string arrow = "  \xE2\x86\x92  ";

TEST(NoDisplay, VersionAndHelp) {
    const ProgramRun version = run_program({"--version"});
    EXPECT_EQ(version.status, 0) << ::testing::PrintToString(version);
    EXPECT_EQ(version.out, "velmora 0.1.0\n");
    EXPECT_EQ(version.err, "");

    const ProgramRun help = run_program({"--help"});
    EXPECT_EQ(help.status, 0) << ::testing::PrintToString(help);
    EXPECT_TRUE(help.out.starts_with("Usage: velmora")) << help.out;
}

TEST(NoDisplay, CheckThenApplyThenCheckAgain) {
    TempFolder folder;
    create_entries(folder.path(), {{"sub:dir", Entry::Kind::directory, {"a:b"}}});

    const ProgramRun check = run_program({"--check", "--recursive", folder.path()});
    EXPECT_EQ(check.status, 1) << ::testing::PrintToString(check);
    // Standard output is a pipe: no colours.
    EXPECT_EQ(check.out, "sub:dir/a:b" + arrow + "a-b\nsub:dir" + arrow + "sub-dir\n");
    EXPECT_EQ(check.err, "");

    const ProgramRun apply = run_program({"--apply", "--recursive", folder.path()});
    EXPECT_EQ(apply.status, 0) << ::testing::PrintToString(apply);
    EXPECT_EQ(apply.out, "Renamed: sub:dir/a:b" + arrow + "a-b\nRenamed: sub:dir" + arrow +
                             "sub-dir\n--- 2 Files Renamed. Errors: 0 ---\n");

    const ProgramRun again = run_program({"--check", "--recursive", folder.path()});
    EXPECT_EQ(again.status, 0) << ::testing::PrintToString(again);
    EXPECT_EQ(again.out, "");
}

TEST(NoDisplay, MissingFolderAndBadArguments) {
    TempFolder folder;
    const ProgramRun missing = run_program({"--check", folder / "missing"});
    EXPECT_EQ(missing.status, 2) << ::testing::PrintToString(missing);
    EXPECT_TRUE(missing.err.starts_with("Cannot read directory:\n")) << missing.err;

    const ProgramRun bad = run_program({"--check", "--bogus", folder.path()});
    EXPECT_EQ(bad.status, 2) << ::testing::PrintToString(bad);
    EXPECT_NE(bad.err.find("--help"), std::string::npos) << bad.err;
}

bool has_escape(const std::string& text) {
    return text.find('\x1b') != std::string::npos;
}

// Colours only on a terminal unless --color says otherwise; NO_COLOR wins
// over auto only, and --color=always colours even into a pipe (for less -R).
TEST(NoDisplay, ColoursFollowColorTheTerminalAndNoColor) {
    TempFolder folder;
    create_entries(folder.path(), {"CON"});
    const std::string warning =
        "WARNING: " + folder / "CON" + ": Windows refuses this name: reserved device name";
    const std::string yellow = "\x1b[33m" + warning + "\x1b[0m";
    const struct Case {
        const char* label;
        std::vector<std::string> options;
        std::vector<std::string> environment;
        Streams streams;
        bool coloured;
    } cases[] = {
        {"pipe", {}, {}, Streams::pipes, false},
        {"pipe, auto", {"--color=auto"}, {}, Streams::pipes, false},
        {"pipe, always", {"--color=always"}, {}, Streams::pipes, true},
        {"pipe, --color alone", {"--color"}, {}, Streams::pipes, true},
        {"pipe, always and NO_COLOR", {"--color=always"}, {"NO_COLOR=1"}, Streams::pipes, true},
        {"terminal", {}, {}, Streams::terminal, true},
        {"terminal, auto", {"--color=auto"}, {}, Streams::terminal, true},
        {"terminal, never", {"--color=never"}, {}, Streams::terminal, false},
        {"terminal, NO_COLOR", {}, {"NO_COLOR=1"}, Streams::terminal, false},
        {"terminal, auto and NO_COLOR", {"--color=auto"}, {"NO_COLOR=1"}, Streams::terminal, false},
        {"terminal, always and NO_COLOR", {"--color"}, {"NO_COLOR=1"}, Streams::terminal, true},
        {"terminal, the last one given",
         {"--color", "--color=never"},
         {},
         Streams::terminal,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--check", folder / "CON", folder / "missing"});
        const ProgramRun run = run_program(arguments, c.environment, c.streams);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(run);
        // A terminal turns each line feed into a carriage return and a line feed.
        EXPECT_NE(
            run.out.find(c.coloured ? yellow
                                    : warning + (c.streams == Streams::pipes ? "\n" : "\r\n")),
            std::string::npos)
            << ::testing::PrintToString(run);
        if (c.streams == Streams::pipes) {
            // Standard error, a pipe of its own, takes the same colours.
            EXPECT_TRUE(run.err.starts_with(c.coloured ? "\x1b[31mCannot read directory:"
                                                       : "Cannot read directory:"))
                << run.err;
        } else {
            EXPECT_EQ(has_escape(run.out), c.coloured) << run.out;
            EXPECT_NE(run.out.find("Cannot read directory:"), std::string::npos) << run.out;
        }
    }
}

TEST(NoDisplay, ColorTakesOnlyItsThreeValues) {
    for (const char* option : {"--color=yes", "--color=", "--color=ALWAYS"}) {
        SCOPED_TRACE(option);
        const ProgramRun run = run_program({"--check", option, "."});
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(run);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--color takes auto, always or never"), std::string::npos)
            << run.err;
    }
}

// The window without a display: one line that points to the command line,
// and status 2, never Qt's abort.
TEST(NoDisplay, TheWindowSaysItNeedsADisplay) {
    TempFolder folder;
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {folder.path()}, {"--", folder.path()}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const ProgramRun run = run_program(arguments);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(run);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "velmora: the window needs a display and none was found; use --check or "
                  "--apply to work without one\n");
    }
}

// A display that is named but does not answer, or a platform Qt does not
// have: still one line and status 2.
TEST(NoDisplay, ADisplayThatDoesNotAnswer) {
    for (const char* variable : {"DISPLAY=:987", "QT_QPA_PLATFORM=no-such-platform"}) {
        SCOPED_TRACE(variable);
        const ProgramRun run = run_program({}, {variable});
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(run);
        EXPECT_TRUE(run.err.starts_with("velmora: the window cannot start (")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// Arguments for the window are read before Qt starts; a usage error quotes
// the argument without the escape sequences it holds.
TEST(NoDisplay, AStartUpArgumentErrorCarriesNoEscapeSequence) {
    const ProgramRun run = run_program({"--\x1b]0;PWNED\a\x1b[2J"});
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("unknown option '--]0;PWNED[2J'"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find_first_of("\x1b\a"), std::string::npos) << run.err;
}

// Several PATHs are for the command line: the window says so before it
// looks for a display.
TEST(NoDisplay, TheWindowTakesOneFolder) {
    TempFolder folder;
    create_entries(folder.path(), {"a:b", "c?"});
    const ProgramRun run = run_program({folder / "a:b", folder / "c?"}, {"DISPLAY=:987"});
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "velmora: the window opens one folder; give several PATHs to --check or --apply "
              "(see 'velmora --help')\n");
    EXPECT_EQ(snapshot(folder.path()).size(), 2u);
    EXPECT_EQ(snapshot(folder.path()).count("a:b"), 1u);
}

// A bundle of short options with a letter no option has: the letter is named.
TEST(NoDisplay, ABundleNamesItsUnknownLetter) {
    const ProgramRun run = run_program({"-rz"});
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(run);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("velmora: unknown option '-z';")) << run.err;
}

}  // namespace
}  // namespace velmora::testing
