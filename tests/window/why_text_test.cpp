#include "window/why_text.h"
#include "window/character_names.h"
#include "window/log_words.h"

#include "names/cleaning_reasons.h"
#include "names/entry_name.h"
#include "window/display_text.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// With no translation loaded, the window words each reason as the command
// line does, but for the characters it names (below).
TEST(WhyText, WordsTheReasonsAsTheCommandLineDoes) {
    const std::vector<std::u32string> names{U"a:b?c",
                                            U"\uFB01le",
                                            U"\u201Cq\u201D",
                                            U"x  y",
                                            U"x ",
                                            U"x..",
                                            U"--x",
                                            U"a--b",
                                            U"a...b.txt",
                                            U"-",
                                            U"e\u0301",
                                            std::u32string(300, U'a'),
                                            U"\uFB01: \u201Cd\u201D .. "};
    for (const std::u32string& name : names) {
        NeedsFixRow row;
        row.name = encode_entry_name(name);
        std::u32string expected;
        for (const std::u32string& text : describe_reasons(explain_cleaning(name).reasons)) {
            if (!expected.empty()) expected += U"; ";
            expected += text;
        }
        EXPECT_EQ(why_text(row), display_text(expected));
    }
}

// Characters that cannot be seen, or are taken for others, go by their names.
TEST(WhyText, NamesInvisibleAndConfusableCharacters) {
    const std::vector<std::pair<std::u32string, QString>> cases{
        {U"a\u00A0b", QStringLiteral("no-break space → space")},
        {U"a\tb", QStringLiteral("control character tab removed")},
        {U"a\u200Bb:c", QStringLiteral("‘:’ replaced")},
        {U"\uFB01le", QStringLiteral("compatibility form folded (ﬁ → fi)")},
    };
    for (const auto& [name, expected] : cases) {
        NeedsFixRow row;
        row.name = encode_entry_name(name);
        const QString why = why_text(row);
        EXPECT_TRUE(why.contains(expected)) << why.toStdString() << " | " << expected.toStdString();
        EXPECT_FALSE(why.contains(QStringLiteral("U+00A0")) ||
                     why.contains(QStringLiteral("U+202E")))
            << why.toStdString();
    }
}

TEST(CharacterNames, NameEachUnseenCharacterOnceAndNoPlainSpace) {
    EXPECT_EQ(named_characters_in(U"a b\u202Ec\u200Bd\u202E\t"),
              QStringLiteral("right-to-left override, zero-width space, tab"));
    EXPECT_EQ(named_characters_in(U"plain name.txt"), QString());
    EXPECT_EQ(character_name(U'\u00A0'), QStringLiteral("no-break space"));
    EXPECT_EQ(character_name(U'a'), QString());
}

TEST(WhyText, SaysWhyANameIsNumberedOrNotRenamed) {
    NeedsFixRow row;
    row.name = "a:b";
    row.number = 2;
    EXPECT_EQ(why_text(row), QStringLiteral("‘:’ replaced; name taken: numbered (2)"));
    row.taken_by_case = true;
    EXPECT_EQ(why_text(row), QStringLiteral("‘:’ replaced; name taken by case: numbered (2)"));
    // In a tree, the rules are those of the entry's own name, not of its folders'.
    row.name = "sub:dir/x?y";
    EXPECT_EQ(why_text(row), QStringLiteral("‘?’ replaced; name taken by case: numbered (2)"));
    row.failure = Why{.reason = Why::Reason::slash_in_clean_name, .name = U".a/b"};
    EXPECT_EQ(why_text(row), QStringLiteral("Not renamed: clean name '.a/b' contains '/'"));
    row.kind = NeedsFixRow::Kind::unreadable;
    EXPECT_EQ(why_text(row), QStringLiteral("clean name '.a/b' contains '/'"));
}

// A translation of the reasons a pass gives in its own words.
class ReasonTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        if (qstrcmp(source, "clean name %1 contains '/'") == 0) {
            return QStringLiteral("Name %1 enthält '/'");
        }
        if (qstrcmp(source, "Not renamed: %1") == 0) return QStringLiteral("Nicht umbenannt: %1");
        return {};
    }
};

// The list gives the reason an entry is left as it is in the words of the
// log's line about it, in the user's language.
TEST(WhyText, WordsAReasonNotToRenameAsTheLogDoes) {
    int argc = 1;
    char name[] = "why_text_test";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    ReasonTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

    NeedsFixRow row;
    row.name = "x";
    row.failure = Why{.reason = Why::Reason::slash_in_clean_name, .name = U".a/b"};
    EXPECT_EQ(why_text(row), QStringLiteral("Nicht umbenannt: Name '.a/b' enthält '/'"));
    row.kind = NeedsFixRow::Kind::unreadable;
    EXPECT_EQ(why_text(row), QStringLiteral("Name '.a/b' enthält '/'"));
    EXPECT_EQ(why_text(row), shown_why(*row.failure));

    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// With no translation loaded, the window words every log line as the
// command line does, numbers below a thousand included.
TEST(LogWords, WordEachLineAsTheCommandLineDoes) {
    using Kind = LogLine::Kind;
    using Reason = Why::Reason;
    const std::vector<LogLine> lines{
        {Kind::renamed, U"a:b", U"a-b", {}, 0, 0},
        {Kind::restored, U"a-b", U"a:b", {}, 0, 0},
        {Kind::error, U"a:b", U"", {.error = 13, .path = U"d/a:b", .other = U"d/a-b"}, 0, 0},
        {Kind::sanitize_error,
         U".a\uFF0Fb",
         U"",
         {.reason = Reason::slash_in_clean_name, .name = U".a/b"},
         0,
         0},
        {Kind::preview_error,
         U"x",
         U"",
         {.reason = Reason::rules_failed, .name = U"normalization failed"},
         0,
         0},
        {Kind::not_entered, U"mnt", U"", {.reason = Reason::mount_point}, 0, 0},
        {Kind::stopped, U"", U"", {}, 3, 400},
        {Kind::stopped_listing, U"", U"", {}, 96, 0},
        {Kind::stopped_tree, U"", U"", {}, 7, 0},
        {Kind::left_out, U"", U"", {}, 2, 0},
        {Kind::renamed_summary, U"", U"", {}, 1, 0},
        {Kind::restored_summary, U"", U"", {}, 5, 2},
        {Kind::undone_already, U"", U"", {}, 0, 0},
        {Kind::journal_unwritable, U"", U"", {.error = 20, .path = U"/s/velmora"}, 0, 0},
        {Kind::journal_undo_unnoted, U"", U"", {.error = 2, .path = U"/s/j"}, 0, 0},
    };
    for (const LogLine& line : lines) {
        EXPECT_EQ(log_words(line), display_text(english_text(line)));
    }
}

// Every reason, and every box, reads in English as the command line words it.
TEST(LogWords, WordEachReasonAndBoxAsTheCommandLineDoes) {
    using Reason = Why::Reason;
    std::vector<Why> reasons{
        {.error = 2, .path = U"x"},
        {.error = 13, .path = U"d/a:b", .other = U"d/a-b"},
        // A name that holds placeholders of the template keeps them as they are.
        {.reason = Reason::name_too_long, .name = U"a%2b%3.txt", .count = 300, .limit = 255},
        {.reason = Reason::no_free_name, .name = U"%1 %2", .count = 1000},
        {.reason = Reason::walk_gave_up, .error = 2, .path = U"t/s"},
        {.reason = Reason::walk_gave_up},
    };
    for (const Reason reason :
         {Reason::null_byte_in_folder, Reason::slash_in_clean_name, Reason::rules_failed,
          Reason::mount_point, Reason::holds_itself, Reason::gone, Reason::not_the_folder_found,
          Reason::another_entry, Reason::not_confirmed, Reason::cannot_tell, Reason::created_since,
          Reason::changed_since, Reason::old_name_taken, Reason::folder_replaced,
          Reason::top_folder_replaced}) {
        reasons.push_back({.reason = reason, .name = U"a:b"});
    }
    for (const Why& why : reasons) {
        EXPECT_EQ(why_words(why), to_qstring(english_text(why)));
    }
    EXPECT_EQ(
        why_words(reasons[2]),
        QStringLiteral(
            "new name 'a%2b%3.txt' would be 300 bytes long; this file system takes at most 255"));
    // The folder's text stays whole, line breaks and all.
    const PassBox box{.kind = PassBox::Kind::cannot_read_folder,
                      .folder = U"a\n\nb",
                      .why = {.error = 2, .path = U"a\n\nb"}};
    EXPECT_EQ(
        box_message_words(box),
        QStringLiteral(
            "Cannot read directory:\na\n\nb\n\n[Errno 2] No such file or directory: 'a\\n\\nb'"));
    for (const PassBox::Kind kind : {PassBox::Kind::no_folder, PassBox::Kind::cannot_read_folder,
                                     PassBox::Kind::cannot_undo}) {
        const PassBox shown{.kind = kind, .folder = U"/f", .why = {.error = 2, .path = U"/f"}};
        EXPECT_EQ(box_title_words(shown), to_qstring(english_title(shown)));
        EXPECT_EQ(box_message_words(shown), to_qstring(english_text(shown)));
    }
}

// The line of each renamed or restored entry, worded once per pass and then
// filled in, reads exactly as log_words words it.
TEST(NamePairWords, WordTheLineAsLogWordsDoes) {
    using Kind = LogLine::Kind;
    const std::vector<std::pair<std::u32string, std::u32string>> names{
        {U"a:b", U"a-b"},
        {U"tab\there", U"tab here"},          // filtered from what is shown
        {U"%2 and %1", U"%1 and %2"},         // placeholders in a name stay as they are
        {U"line\u2028break", U"\U0001F600"},  // a line break and a code point above U+FFFF
        {U"byte\xDCFF", U""},
    };
    for (const Kind kind : {Kind::renamed, Kind::restored}) {
        const NamePairWords words(kind);
        for (const auto& [name, other] : names) {
            QString out = QStringLiteral("before\n");
            words.append(out, name, other);
            EXPECT_EQ(out, QStringLiteral("before\n") +
                               log_words({.kind = kind, .name = name, .other = other}));
        }
    }
}

// A translation whose renamed line puts the new name first, and whose
// restored line shows the old name twice.
class ReorderingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        if (qstrcmp(source, "Renamed: %1  →  %2") == 0) return QStringLiteral("%2 ← %1 (neu)");
        if (qstrcmp(source, "Restored: %1  →  %2") == 0) return QStringLiteral("%1 → %2 (%1)");
        return {};
    }
};

TEST(NamePairWords, FollowATranslationThatMovesOrRepeatsTheNames) {
    int argc = 1;
    char name[] = "why_text_test";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    ReorderingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));

    QString renamed;
    NamePairWords(LogLine::Kind::renamed).append(renamed, U"a:b", U"a-b");
    EXPECT_EQ(renamed, QStringLiteral("a-b ← a:b (neu)"));
    QString restored;
    NamePairWords(LogLine::Kind::restored).append(restored, U"a-b", U"a:b");
    EXPECT_EQ(restored, QStringLiteral("a-b → a:b (a-b)"));
    EXPECT_EQ(renamed,
              log_words({.kind = LogLine::Kind::renamed, .name = U"a:b", .other = U"a-b"}));

    QCoreApplication::removeTranslator(&translator);
}

}  // namespace
}  // namespace velmora
