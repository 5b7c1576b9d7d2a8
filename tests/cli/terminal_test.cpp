#include "cli/terminal.h"
#include "cli/command_line.h"
#include "cli/terminal_sink.h"
#include "cli/terminal_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace velmora {
namespace {

TEST(TerminalText, ShowsUndecodableBytesAsUpperCaseHex) {
    EXPECT_EQ(terminal_text(U"bad\xDCFF\xDC80.txt"), "bad\\xFF\\x80.txt");
}

TEST(TerminalText, WritesUtf8AndReplacesWhatIsNotACharacter) {
    EXPECT_EQ(terminal_text(U"caf\u00e9 \u2192 \U0001F600"),
              "caf\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x98\x80");
    EXPECT_EQ(terminal_text(std::u32string{U'a', char32_t{0xD800}, U'b'}),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(terminal_text(std::u32string{char32_t{0x110000}}), "\xEF\xBF\xBD");
}

// A crafted name must not reach the terminal as an escape sequence: C1
// controls such as U+009B (a one-character escape on some terminals), and in
// messages, which keep their own line feeds, C0 controls too.
TEST(TerminalText, NeverWritesAControlCharacterButTheLineFeed) {
    EXPECT_EQ(terminal_text(U"a\x1b[31m\u009b31m\u0085\x7f\tb\nc"),
              "a\xEF\xBF\xBD[31m\xEF\xBF\xBD"
              "31m\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
              "b\nc");
    EXPECT_EQ(terminal_line(U"x\u009b31m"),
              "x\xEF\xBF\xBD"
              "31m");
    // A null character is a control character like the others, not an end.
    EXPECT_EQ(terminal_text(std::u32string{U'a', U'\0', U'b'}),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(TerminalLine, PassesTheDisplayFilterSoANameStaysOnOneLine) {
    EXPECT_EQ(terminal_line(U"line\nfeed\r\t\x1b[31m\x7f.txt"), "linefeed[31m.txt");
    EXPECT_EQ(terminal_line(U"smile\U0001F600"), "smile\xEF\xBF\xBD");
    EXPECT_EQ(terminal_line(U"\xDCFF\n"), "\\xFF");
}

// Entries are named by their path from the folder the user gave: the folder
// they lie in comes before their name, in the lines that name one entry.
TEST(TerminalSink, PutsTheFolderBeforeTheEntryName) {
    using Kind = LogLine::Kind;
    std::ostringstream out;
    std::ostringstream err;
    {
        Terminal terminal(out, err, {});
        TerminalSink sink(terminal, U"/top", U"sub/");
        sink.report(LogLine{.kind = Kind::renamed, .name = U"a:b", .other = U"a-b"});
        sink.report(
            LogLine{.kind = Kind::error, .name = U"a:b", .why = {.error = 13, .path = U"p"}});
        sink.report(LogLine{.kind = Kind::sanitize_error,
                            .name = U"a",
                            .why = {.reason = Why::Reason::rules_failed, .name = U"text"}});
        sink.report(LogLine{.kind = Kind::preview_error,
                            .name = U"a",
                            .why = {.reason = Why::Reason::rules_failed, .name = U"text"}});
        sink.report(LogLine{.kind = Kind::stopped, .count = 1, .total = 2});
    }
    EXPECT_EQ(out.str(), "Renamed: sub/a:b  \xE2\x86\x92  a-b\nStopped after 1 of 2 entries.\n");
    EXPECT_EQ(err.str(),
              "ERROR: sub/a:b ([Errno 13] Permission denied: 'p')\n"
              "SANITIZE ERROR: sub/a (text)\nPREVIEW ERROR on sub/a: text\n");
}

TEST(TerminalSettingsFor, ColoursOnlyOnATerminalAndNeverWithNoColor) {
    struct Case {
        bool out_terminal;
        bool err_terminal;
        const char* no_color;
        bool color_out;
        bool color_err;
    };
    const Case cases[] = {
        {true, true, nullptr, true, true},    {true, false, nullptr, true, false},
        {false, true, nullptr, false, false}, {false, false, nullptr, false, false},
        {true, true, "", true, true},         {true, true, "1", false, false},
        {true, true, "0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.out_terminal << c.err_terminal
                                          << " NO_COLOR=" << (c.no_color ? c.no_color : "(unset)"));
        const TerminalSettings settings =
            terminal_settings(c.out_terminal, c.err_terminal, c.no_color);
        EXPECT_EQ(settings.color_out, c.color_out);
        EXPECT_EQ(settings.color_err, c.color_err);
    }
}

TEST(TerminalSettingsFor, ColorAlwaysAndNeverOverrideWhatTheStreamsAllow) {
    for (const TerminalSettings automatic :
         {TerminalSettings{true, true}, TerminalSettings{true, false}, TerminalSettings{}}) {
        SCOPED_TRACE(::testing::Message() << automatic.color_out << automatic.color_err);
        const TerminalSettings as_automatic = colors_for(Colors::automatic, automatic);
        EXPECT_EQ(as_automatic.color_out, automatic.color_out);
        EXPECT_EQ(as_automatic.color_err, automatic.color_err);
        const TerminalSettings always = colors_for(Colors::always, automatic);
        EXPECT_TRUE(always.color_out && always.color_err);
        const TerminalSettings never = colors_for(Colors::never, automatic);
        EXPECT_FALSE(never.color_out || never.color_err);
    }
}

TEST(Terminal, ColoursEachKindOfLine) {
    std::ostringstream out;
    std::ostringstream err;
    {
        Terminal terminal(out, err, {true, true});
        terminal.print(U"plain");
        terminal.print(U"Renamed: a  \u2192  b", LineKind::success);
        terminal.print(U"WARNING: CON", LineKind::warning);
        terminal.print(U"--- 1 Files Renamed. Errors: 0 ---", LineKind::summary);
        terminal.print(U"", LineKind::summary);
        terminal.print_error(U"ERROR: a (text)");
    }
    EXPECT_EQ(out.str(),
              "plain\n"
              "\x1b[32mRenamed: a  \xE2\x86\x92  b\x1b[0m\n"
              "\x1b[33mWARNING: CON\x1b[0m\n"
              "\x1b[1;34m--- 1 Files Renamed. Errors: 0 ---\x1b[0m\n"
              "\n");
    EXPECT_EQ(err.str(), "\x1b[31mERROR: a (text)\x1b[0m\n");
}

TEST(Terminal, WithoutColoursWritesPlainLines) {
    std::ostringstream out;
    std::ostringstream err;
    {
        Terminal terminal(out, err, {});
        terminal.print(U"Renamed: a  \u2192  b", LineKind::success);
        terminal.print_error(U"ERROR: a (text)");
    }
    EXPECT_EQ(out.str(), "Renamed: a  \xE2\x86\x92  b\n");
    EXPECT_EQ(err.str(), "ERROR: a (text)\n");
}

TEST(Terminal, WritesStandardOutputBeforeAnErrorSoBothKeepTheirOrder) {
    std::ostringstream both;
    Terminal terminal(both, both, {});
    terminal.print(U"one");
    terminal.print_error(U"two");
    terminal.print(U"three");
    EXPECT_EQ(both.str(), "one\ntwo\n");
    terminal.flush();
    EXPECT_EQ(both.str(), "one\ntwo\nthree\n");
}

TEST(Terminal, GathersStandardOutputInBlocks) {
    std::ostringstream out;
    std::ostringstream err;
    Terminal terminal(out, err, {});
    terminal.print(U"short");
    EXPECT_EQ(out.str(), "");
    const std::u32string long_line(70000, U'x');
    terminal.print(long_line);
    EXPECT_EQ(out.str().size(), 5 + 1 + long_line.size() + 1);
}

}  // namespace
}  // namespace velmora
