// Names of right-to-left scripts in the log and the list: each is drawn as
// an isolated run, so that the arrow stays between the right names, while
// the text the log holds, copies and reads out stays exactly as written.
#include "window/bidi_isolation.h"

#include "passes/needs_fix_rows.h"
#include "tests/window/window_harness.h"
#include "window/log_view.h"
#include "window/log_words.h"
#include "window/needs_fix_model.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using velmora::LogLine;
using velmora::LogView;
using velmora::NameRun;
using velmora::NameRuns;

Q_DECLARE_METATYPE(NameRuns)

namespace {

// The left and right edges of the characters [from, to) as drawn on the log's first line.
std::pair<int, int> drawn_span(const LogView& log, int from, int to) {
    int left = INT_MAX;
    int right = INT_MIN;
    for (int position = from; position <= to; ++position) {
        const int x = log.position_rect(position).x();
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {left, right};
}

const std::u32string arabic_name = U"\uFDFA";  // the ligature of a phrase
const std::u32string arabic_phrase = U"\u0635\u0644\u0649 \u0627\u0644\u0644\u0647";
const std::u32string hebrew_name = U"\u05E9\u05DC\u05D5\u05DD.txt";

}  // namespace

class BidiIsolationTest : public QObject {
    Q_OBJECT

private slots:
    void positions_map_to_the_drawn_line_and_back_data();
    void positions_map_to_the_drawn_line_and_back();
    void a_name_that_closes_an_isolate_it_never_opened_cannot_end_its_own();
    void names_that_need_no_isolation_are_left_as_they_are();
    void the_arrow_stays_between_two_right_to_left_names_data();
    void the_arrow_stays_between_two_right_to_left_names();
    void the_caret_steps_over_every_character_of_an_isolated_name();
    void the_list_draws_a_name_isolated_and_reads_it_out_as_it_is();
};

void BidiIsolationTest::positions_map_to_the_drawn_line_and_back_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<NameRuns>("runs");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("no run") << QStringLiteral("abc") << NameRuns{} << QStringLiteral("abc");
    QTest::newRow("one run inside")
        << QStringLiteral("R: xy z") << NameRuns{{3, 5}} << QStringLiteral("R: \u2068xy\u2069 z");
    QTest::newRow("two runs, one at each end")
        << QStringLiteral("ab > cd") << NameRuns{{0, 2}, {5, 7}}
        << QStringLiteral("\u2068ab\u2069 > \u2068cd\u2069");
    QTest::newRow("an empty run") << QStringLiteral("a  b") << NameRuns{{2, 2}}
                                  << QStringLiteral("a \u2068\u2069 b");
}

void BidiIsolationTest::positions_map_to_the_drawn_line_and_back() {
    QFETCH(QString, line);
    QFETCH(NameRuns, runs);
    QFETCH(QString, drawn);
    QCOMPARE(velmora::drawn_line(line, runs), drawn);
    qsizetype previous = -1;
    for (qsizetype position = 0; position <= line.size(); ++position) {
        const qsizetype at = velmora::drawn_position(runs, position);
        QCOMPARE(velmora::line_position(runs, at), position);
        QVERIFY(at > previous);
        previous = at;
        // Each character of the line is drawn as itself.
        if (position < line.size()) QCOMPARE(drawn.at(at), line.at(position));
    }
    // Every drawn position lies on the line.
    for (qsizetype at = 0; at <= drawn.size(); ++at) {
        const qsizetype position = velmora::line_position(runs, at);
        QVERIFY(position >= 0 && position <= line.size());
    }
}

void BidiIsolationTest::a_name_that_closes_an_isolate_it_never_opened_cannot_end_its_own() {
    const QString name = QStringLiteral("a\u2069\u2067b\u2069c");
    const NameRuns runs{{0, name.size()}};
    // The first U+2069 closes nothing of the name's: drawn without direction.
    QCOMPARE(velmora::drawn_line(name, runs), QStringLiteral("\u2068a\u2060\u2067b\u2069c\u2069"));
}

void BidiIsolationTest::names_that_need_no_isolation_are_left_as_they_are() {
    QCOMPARE(velmora::marked_name(U"a:b 12.txt"), QStringLiteral("a:b 12.txt"));
    QCOMPARE(
        velmora::log_line_words({.kind = LogLine::Kind::renamed, .name = U"a:b", .other = U"a-b"}),
        QStringLiteral("Renamed: a:b  \u2192  a-b"));
    QVERIFY(velmora::needs_isolation(QString::fromStdU32String(hebrew_name)));
    QVERIFY(velmora::needs_isolation(QStringLiteral("x\u202Ey")));
}

void BidiIsolationTest::the_arrow_stays_between_two_right_to_left_names_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::newRow("restored, Arabic on both sides")
        << static_cast<int>(LogLine::Kind::restored) << QString::fromStdU32String(arabic_name)
        << QString::fromStdU32String(arabic_phrase);
    QTest::newRow("renamed, Hebrew then Latin")
        << static_cast<int>(LogLine::Kind::renamed) << QString::fromStdU32String(hebrew_name)
        << QStringLiteral("plain.txt");
    QTest::newRow("renamed, Hebrew with an override of its own")
        << static_cast<int>(LogLine::Kind::renamed)
        << QString::fromStdU32String(hebrew_name) + QChar(0x202E)
        << QString::fromStdU32String(arabic_phrase);
}

void BidiIsolationTest::the_arrow_stays_between_two_right_to_left_names() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, other);
    const LogLine line{.kind = static_cast<LogLine::Kind>(kind),
                       .name = name.toStdU32String(),
                       .other = other.toStdU32String()};
    LogView log;
    log.resize(1200, 200);
    log.show();

    log.append_lines(velmora::log_line_words(line) + QLatin1Char('\n'), line.tag());

    // Held, copied and read out exactly as worded.
    const QString words = velmora::log_words(line);
    QCOMPARE(log.lines().text(0), words);
    QCOMPARE(log.all_text(), words + QLatin1Char('\n'));
    const int name_at = static_cast<int>(words.indexOf(name));
    const int arrow_at = static_cast<int>(words.indexOf(QChar(0x2192)));
    const int other_at = static_cast<int>(words.lastIndexOf(other));
    QVERIFY(name_at >= 0 && name_at < arrow_at && arrow_at < other_at);
    const auto [name_left, name_right] =
        drawn_span(log, name_at, name_at + static_cast<int>(name.size()));
    const auto [arrow_left, arrow_right] = drawn_span(log, arrow_at, arrow_at + 1);
    const auto [other_left, other_right] =
        drawn_span(log, other_at, other_at + static_cast<int>(other.size()));
    QVERIFY2(name_right <= arrow_left && arrow_right <= other_left,
             qPrintable(QStringLiteral("name %1-%2, arrow %3-%4, other %5-%6")
                            .arg(name_left)
                            .arg(name_right)
                            .arg(arrow_left)
                            .arg(arrow_right)
                            .arg(other_left)
                            .arg(other_right)));
}

void BidiIsolationTest::the_caret_steps_over_every_character_of_an_isolated_name() {
    LogView log;
    log.show();
    const LogLine line{
        .kind = LogLine::Kind::restored, .name = arabic_name, .other = arabic_phrase};
    log.append_lines(velmora::log_line_words(line) + QLatin1Char('\n'), line.tag());
    log.setFocus();
    log.set_selection(0, 0);
    const int end = static_cast<int>(log.lines().length(0));

    // Right, as the caret goes, visits each position once, marks or none.
    QList<int> visited{log.position()};
    while (log.position() < end) {
        QTest::keyClick(&log, Qt::Key_Right);
        QVERIFY(log.position() > visited.back());
        visited.push_back(log.position());
    }
    QCOMPARE(visited.size(), end + 1);
    while (log.position() > 0) {
        const int before = log.position();
        QTest::keyClick(&log, Qt::Key_Left);
        QVERIFY(log.position() < before);
    }
    // A selection copies the text as held.
    log.set_selection(0, end);
    QCOMPARE(log.selected_text(), velmora::log_words(line));
}

void BidiIsolationTest::the_list_draws_a_name_isolated_and_reads_it_out_as_it_is() {
    velmora::NeedsFixModel model;
    velmora::NeedsFixRows rows;
    const std::string name = "\xD7\xA9:\xD7\x9C.txt";  // Hebrew letters and a colon
    rows.add(velmora::NeedsFixRow::Kind::entry, name, "\xD7\xA9-\xD7\x9C.txt");
    rows.add(velmora::NeedsFixRow::Kind::entry, "a:b", "a-b");
    model.append(std::move(rows));

    const QModelIndex hebrew = model.index(0, velmora::NeedsFixModel::NeedsFix);
    const QString shown = QString::fromUtf8(name);
    QCOMPARE(model.data(hebrew, Qt::DisplayRole).toString(), QChar(0x2068) + shown + QChar(0x2069));
    QCOMPARE(model.data(hebrew, Qt::AccessibleTextRole).toString(), shown);
    const QModelIndex latin = model.index(1, velmora::NeedsFixModel::NewName);
    QCOMPARE(model.data(latin, Qt::DisplayRole).toString(), QStringLiteral("a-b"));
}

QTEST_MAIN(BidiIsolationTest)
#include "bidi_isolation_test.moc"
