#include "window/log_view.h"
#include "tests/window/window_harness.h"
#include "window/log_lines.h"
#include "window/readable_colours.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

using velmora::LogLines;
using velmora::LogTag;
using velmora::LogView;

namespace {

// Lines of many lengths, enough of them to fill several slices of the
// log's storage, one longer than a slice, and empty ones between.
// Lines of every form: plain, empty, very long, beyond the first plane of
// Unicode (two code units per character), and one holding a lone surrogate,
// which UTF-8 cannot hold.
QStringList varied_lines() {
    QStringList lines;
    for (int i = 0; i < 9000; ++i) {
        lines.push_back(QStringLiteral("Renamed: entry:%1  \u2192  entry-%1").arg(i));
        if (i % 1000 == 0) lines.push_back(QString());
        if (i % 1000 == 500)
            lines.push_back(QStringLiteral("ERROR: \U0001F600 %1 \u6587\u4EF6").arg(i));
    }
    lines.insert(4500, QString(70000, QLatin1Char('L')));
    lines.insert(31, QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" surrogate"));
    lines.insert(7000, QString(QChar(0xDC80)));
    return lines;
}

QList<int> cursor_moves;
QStringList inserted;
QStringList removed;

void hear(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextCaretMoved) {
        cursor_moves.push_back(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
    } else if (event->type() == QAccessible::TextInserted) {
        inserted.push_back(static_cast<QAccessibleTextInsertEvent*>(event)->textInserted());
    } else if (event->type() == QAccessible::TextRemoved) {
        removed.push_back(static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved());
    }
}

}  // namespace

class LogViewTest : public QObject {
    Q_OBJECT

private slots:
    void keeps_every_line_whole_across_its_storage_data();
    void keeps_every_line_whole_across_its_storage();
    void finds_the_line_of_each_position();
    void a_screen_reader_reads_the_log_line_by_line_and_word_by_word();
    void a_screen_reader_follows_and_moves_the_caret();
    void a_screen_reader_hears_of_lines_written_and_cleared();
    void a_screen_reader_finds_characters_on_screen();
    void the_caret_at_the_end_of_a_long_log_is_in_view();
    void a_drag_held_below_the_view_goes_on_scrolling();
    void lines_written_take_the_colours_of_a_new_palette();
    void double_click_selects_a_word_and_ctrl_arrows_move_by_words();
    void clearing_empties_the_log_and_its_selection();
};

void LogViewTest::keeps_every_line_whole_across_its_storage_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::newRow("all") << 0 << -1;
    QTest::newRow("within a line") << 3 << 5;
    QTest::newRow("across a line feed") << 30 << 40;
    QTest::newRow("across the lone surrogate") << 900 << 50;
    QTest::newRow("across the long line") << 150000 << 80000;
    QTest::newRow("a line feed alone") << 32 << 1;
    QTest::newRow("the last characters") << -10 << 10;
}

// What the log gives back, whole or in part, is what was written: across
// the slices its text is kept in and the records of its lines.
void LogViewTest::keeps_every_line_whole_across_its_storage() {
    QFETCH(int, from);
    QFETCH(int, length);
    const QStringList written = varied_lines();
    QString expected;
    LogLines lines;
    for (const QString& line : written) {
        lines.append(line, LogTag::none);
        expected += line + QLatin1Char('\n');
    }
    QCOMPARE(lines.size(), written.size());
    QCOMPARE(lines.end_position(), expected.size());
    QCOMPARE(lines.text(lines.longest()), QString(70000, QLatin1Char('L')));
    if (from < 0) from += static_cast<int>(expected.size());
    const qsizetype to = length < 0 ? expected.size() : from + length;
    QCOMPARE(lines.text_between(from, to), expected.mid(from, to - from));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        QCOMPARE(lines.text(line), written.at(line));
        QCOMPARE(lines.length(line), written.at(line).size());
        QCOMPARE(expected.mid(lines.start(line), written.at(line).size() + 1),
                 written.at(line) + QLatin1Char('\n'));
    }
}

void LogViewTest::finds_the_line_of_each_position() {
    LogLines lines;
    for (const char* line : {"ab", "", "cde"})
        lines.append(QString::fromLatin1(line), LogTag::none);
    // "ab\n\ncde\n": positions 0 to 2 on the first line, 3 on the empty
    // one, 4 to 7 on the last, 8 after it all.
    const std::pair<qsizetype, qsizetype> expected[] = {{0, 0}, {2, 0}, {3, 1}, {4, 2},
                                                        {7, 2}, {8, 3}, {99, 3}};
    for (const auto& [position, line] : expected) {
        QCOMPARE(lines.line_at(position), line);
    }
    QCOMPARE(lines.start(2), 4);
    QCOMPARE(lines.start(3), 8);
}

void LogViewTest::a_screen_reader_reads_the_log_line_by_line_and_word_by_word() {
    LogView log;
    log.setAccessibleName(QStringLiteral("Rename Log"));
    log.log_message(U"Renamed: a:b  \u2192  a-b", LogTag::success);
    log.log_message(U"--- 1 Files Renamed. Errors: 0 ---", LogTag::summary);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&log);
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Rename Log"));
    QCOMPARE(reader->role(), QAccessible::EditableText);
    QVERIFY(reader->state().readOnly);
    QVERIFY(reader->state().multiLine);
    QAccessibleTextInterface* text = reader->textInterface();
    QVERIFY(text != nullptr);
    const QString first = QStringLiteral("Renamed: a:b  \u2192  a-b\n");
    const QString second = QStringLiteral("--- 1 Files Renamed. Errors: 0 ---\n");
    const int second_start = static_cast<int>(first.size());
    QCOMPARE(text->characterCount(), first.size() + second.size());
    QCOMPARE(text->text(0, text->characterCount()), first + second);

    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(second_start + 4, QAccessible::LineBoundary, &start, &end), second);
    QCOMPARE(start, first.size());
    QCOMPARE(end, first.size() + second.size());
    QCOMPARE(text->textBeforeOffset(second_start + 4, QAccessible::LineBoundary, &start, &end),
             first);
    QCOMPARE(start, 0);
    QCOMPARE(text->textAtOffset(second_start + 6, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("Files"));
    QCOMPARE(start, second_start + 6);
    QCOMPARE(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), QStringLiteral("n"));
    QCOMPARE(start, 2);
}

void LogViewTest::a_screen_reader_follows_and_moves_the_caret() {
    LogView log;
    log.log_message(U"alpha line one");
    log.log_message(U"beta line two");
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&log)->textInterface();

    // A selection made in the view is the reader's, and the other way round.
    log.set_selection(0, 5);
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 5));
    text->setSelection(0, 15, 19);
    QCOMPARE(log.selected_text(), QStringLiteral("beta"));
    text->setCursorPosition(16);
    QVERIFY(!log.has_selection());
    QCOMPARE(log.position(), 16);

    const velmora::testing::ScreenReaderListening listening(hear);
    if (!listening.active()) QSKIP("this platform plugin offers no accessibility to switch on");
    cursor_moves.clear();
    log.setFocus();
    QTest::keyClick(&log, Qt::Key_Right);
    QTest::keyClick(&log, Qt::Key_Up);
    QCOMPARE(cursor_moves, (QList<int>{17, 2}));
}

// Lines are told as they are written, a pass's batch of lines at once; a
// cleared log tells what went.
void LogViewTest::a_screen_reader_hears_of_lines_written_and_cleared() {
    LogView log;
    log.log_message(U"before the reader");
    const velmora::testing::ScreenReaderListening listening(hear);
    if (!listening.active()) QSKIP("this platform plugin offers no accessibility to switch on");
    inserted.clear();
    removed.clear();
    log.log_message(U"one", LogTag::success);
    log.append_lines(QStringLiteral("two\nthree\n"), LogTag::success);
    QCOMPARE(inserted, (QStringList{"one\n", "two\nthree\n"}));
    log.clear_log();
    QCOMPARE(removed, QStringList{"before the reader\none\ntwo\nthree\n"});
}

void LogViewTest::a_screen_reader_finds_characters_on_screen() {
    LogView log;
    log.resize(400, 200);
    log.log_message(U"WW ii");
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&log)->textInterface();
    const QRect wide = text->characterRect(0);
    const QRect narrow = text->characterRect(3);
    QVERIFY(wide.width() > 1);
    QVERIFY(narrow.left() > wide.right());
    QCOMPARE(text->offsetAtPoint(wide.center()), 0);
    QCOMPARE(text->characterRect(99), QRect());
    QCOMPARE(text->offsetAtPoint(log.viewport()->mapToGlobal(QPoint(-5, -5))), -1);
}

void LogViewTest::the_caret_at_the_end_of_a_long_log_is_in_view() {
    LogView log;
    log.resize(300, 120);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    for (int i = 0; i < 200; ++i) log.log_message(U"line");
    const int end = static_cast<int>(log.lines().end_position());
    log.set_selection(end, end);
    QVERIFY(log.viewport()->rect().contains(log.position_rect(end)));
    log.set_selection(0, 0);
    QCOMPARE(log.verticalScrollBar()->value(), 0);
    // A click in the margin above the first line shown lands on that line.
    log.verticalScrollBar()->setValue(10);
    QCOMPARE(log.lines().line_at(log.position_at(QPoint(10, 1))), 10);
    // A line with fewer characters than the longest, but wider on screen,
    // is scrolled to its end all the same.
    log.log_message(std::u32string(200, U'x'));
    log.log_message(std::u32string(150, U'W'), LogTag::summary);  // bold, proportional
    QVERIFY(log.lines().longest() == 200);
    const int far = static_cast<int>(log.lines().start(201)) + 150;
    log.set_selection(far, far);
    QVERIFY(log.viewport()->rect().contains(log.position_rect(far).center()));
}

void LogViewTest::a_drag_held_below_the_view_goes_on_scrolling() {
    LogView log;
    log.resize(300, 120);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    for (int i = 0; i < 200; ++i) log.log_message(U"line");
    log.verticalScrollBar()->setValue(0);
    const int pressed_at = log.position_at(QPoint(10, 10));
    QTest::mousePress(log.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(log.viewport(), QPoint(10, log.viewport()->height() + 20));
    const int after_the_move = log.verticalScrollBar()->value();
    // Without the pointer moving again.
    QTRY_VERIFY(log.verticalScrollBar()->value() > after_the_move + 3);
    QTest::mouseRelease(log.viewport(), Qt::LeftButton, {},
                        QPoint(10, log.viewport()->height() + 20));
    QVERIFY(log.has_selection());
    QCOMPARE(log.anchor(), pressed_at);
    // The selection reaches the line now shown at the bottom.
    QVERIFY(log.lines().line_at(log.position()) > after_the_move + 3);
}

void LogViewTest::lines_written_take_the_colours_of_a_new_palette() {
    QWidget window;
    auto* log = new LogView(&window);
    log->log_message(U"Renamed: a:b  \u2192  a-b", LogTag::success);
    log->log_message(U"ERROR: c", LogTag::error);
    const velmora::WindowColours light = velmora::window_colours(window.palette());
    QCOMPARE(log->line_colour(0), light.success);

    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    window.setPalette(dark);
    const velmora::WindowColours shades = velmora::window_colours(dark);
    QVERIFY(shades.success != light.success);
    QCOMPARE(log->line_colour(0), shades.success);
    QCOMPARE(log->line_colour(1), shades.error);
    QCOMPARE(log->palette().color(QPalette::Base), shades.log_background);
}

void LogViewTest::double_click_selects_a_word_and_ctrl_arrows_move_by_words() {
    LogView log;
    log.log_message(U"alpha line one");
    log.log_message(U"beta line two");
    log.resize(400, 200);
    log.show();
    QVERIFY(QTest::qWaitForWindowExposed(&log));
    const QRect line = log.position_rect(15 + 6);  // inside "line" of the second line
    QTest::mouseDClick(log.viewport(), Qt::LeftButton, {}, line.center() + QPoint(3, 0));
    QCOMPARE(log.selected_text(), QStringLiteral("line"));

    log.setFocus();
    log.set_selection(0, 0);
    QTest::keyClick(&log, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(log.position(), 6);
    QTest::keyClick(&log, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(log.selected_text(), QStringLiteral("line "));
}

void LogViewTest::clearing_empties_the_log_and_its_selection() {
    LogView log;
    log.resize(300, 120);
    for (int i = 0; i < 500; ++i) log.log_message(U"line");
    log.set_selection(2, 30);
    log.clear_log();
    QCOMPARE(log.all_text(), QString());
    QVERIFY(!log.has_selection());
    QCOMPARE(log.position(), 0);
    QCOMPARE(log.verticalScrollBar()->maximum(), 0);
    log.log_message(U"after");
    QCOMPARE(log.all_text(), QStringLiteral("after\n"));
}

QTEST_MAIN(LogViewTest)
#include "log_view_test.moc"
