// Clear, Copy All Log and the read-only log, on the offscreen platform.
#include "tests/window/window_harness.h"
#include "window/display_text.h"
#include "window/log_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>

using velmora::testing::entry_rows;
using velmora::testing::FixtureFolder;
using velmora::testing::ShownBox;
using velmora::testing::WindowUnderTest;

namespace {

const QStringList sample_lines{"alpha line one", "beta line two", "gamma line three"};
// Line 2, column 3.
constexpr int start_position = 15 + 3;

// What a key could have changed in the log.
struct LogState {
    QString text;
    int anchor;
    int position;
    int vertical;
    int horizontal;
    bool operator==(const LogState&) const = default;
};

LogState state_of(velmora::LogView* log) {
    return {log->all_text(), log->anchor(), log->position(), log->verticalScrollBar()->value(),
            log->horizontalScrollBar()->value()};
}

void select(velmora::LogView* log, int anchor, int position) {
    log->set_selection(anchor, position);
}

// A shown, active window whose log holds the sample lines and has the focus.
void prepare_log(WindowUnderTest& ui) {
    ui.window().show();
    QApplication::setActiveWindow(&ui.window());
    QVERIFY(QTest::qWaitForWindowActive(&ui.window()));
    for (const QString& line : sample_lines) {
        ui.log_text()->log_message(velmora::from_qstring(line));
    }
    ui.log_text()->setFocus();
    QCOMPARE(QApplication::focusWidget(), ui.log_text());
}

}  // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void clear_resets_the_window();
    void copy_all_log_data();
    void copy_all_log();
    void copy_all_log_after_a_pass_copies_every_line();
    void keys_that_change_nothing_data();
    void keys_that_change_nothing();
    void a_mnemonic_leaves_the_log();
    void arrows_move_and_shift_arrows_extend_data();
    void arrows_move_and_shift_arrows_extend();
    void block_edit_stops_all_but_arrows_and_shift_data();
    void block_edit_stops_all_but_arrows_and_shift();
    void ctrl_c_without_a_primary_selection_leaves_the_clipboard_empty_data();
    void ctrl_c_without_a_primary_selection_leaves_the_clipboard_empty();
    void right_button_opens_no_menu_and_changes_nothing();
    void mouse_still_selects();
};

void WindowCommandsTest::clear_resets_the_window() {
    FixtureFolder folder({"a:b", "c?d"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");
    ui.list_model()->append(entry_rows({"x:y"}));
    QVERIFY(!ui.rows().isEmpty());
    QVERIFY(ui.status_label()->text() != QStringLiteral("Idle"));
    const QList<QByteArray> on_disk = folder.entries();

    ui.click("clear_button");
    QCOMPARE(ui.folder_field()->text(), QString());
    QCOMPARE(ui.folder_field()->text(), QString());
    QCOMPARE(ui.rows(), QStringList{});
    QCOMPARE(ui.log_text()->all_text(), QString());
    QCOMPARE(ui.status_label()->text(), QStringLiteral("Idle"));
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{});
    QCOMPARE(folder.entries(), on_disk);

    // The log still takes lines after being cleared.
    ui.log_text()->log_message(U"again");
    QCOMPARE(ui.log_lines(), QStringList{"again"});
}

void WindowCommandsTest::copy_all_log_data() {
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("clear_first");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("clipboard");
    const QString empty = QStringLiteral("Log is empty.");
    const QString copied = QStringLiteral("Entire log copied to clipboard.");
    const QString untouched = QStringLiteral("held before");
    QTest::newRow("empty log") << QStringList{} << false << empty << untouched;
    QTest::newRow("after Clear") << QStringList{"a line"} << true << empty << untouched;
    QTest::newRow("whitespace only") << QStringList{"   ", "\u3000"} << false << empty << untouched;
    QTest::newRow("one line") << QStringList{"Renamed: a  \u2192  b"} << false << copied
                              << "Renamed: a  \u2192  b\n";
    QTest::newRow("blank lines kept") << QStringList{"", "x", ""} << false << copied << "\nx\n\n";
    QTest::newRow("no-break space kept")
        << QStringList{"a\u00A0b"} << false << copied << "a\u00A0b\n";
}

void WindowCommandsTest::copy_all_log() {
    QFETCH(QStringList, messages);
    QFETCH(bool, clear_first);
    QFETCH(QString, message);
    QFETCH(QString, clipboard);
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    WindowUnderTest ui;
    for (const QString& line : messages) {
        ui.log_text()->log_message(velmora::from_qstring(line));
    }
    if (clear_first) {
        ui.click("clear_button");
    }
    ui.click("copy_all_log_button");
    const ShownBox expected{QStringLiteral("information"), QStringLiteral("Copied"), message};
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{expected});
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void WindowCommandsTest::copy_all_log_after_a_pass_copies_every_line() {
    FixtureFolder folder({"a:b", "a-b", "clean"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");
    ui.click("copy_all_log_button");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Renamed: a:b  \u2192  a-b (1)\n--- 1 Files Renamed. Errors: 0 ---\n"));
    QCOMPARE(ui.dialogs().boxes.size(), 1);
    QCOMPARE(ui.dialogs().boxes.front().message, QStringLiteral("Entire log copied to clipboard."));
}

void WindowCommandsTest::keys_that_change_nothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const std::pair<const char*, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys[] = {
        {"letter", {Qt::Key_A, Qt::NoModifier}},
        {"capital letter", {Qt::Key_A, Qt::ShiftModifier}},
        {"space", {Qt::Key_Space, Qt::NoModifier}},
        {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Delete", {Qt::Key_Delete, Qt::NoModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}},
        {"keypad Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier}},
        {"Shift+Insert", {Qt::Key_Insert, Qt::ShiftModifier}},
        {"Ctrl+X", {Qt::Key_X, Qt::ControlModifier}},
        {"Ctrl+Z", {Qt::Key_Z, Qt::ControlModifier}},
        {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier}},
        {"Ctrl+D", {Qt::Key_D, Qt::ControlModifier}},
        {"Home", {Qt::Key_Home, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Ctrl+Home", {Qt::Key_Home, Qt::ControlModifier}},
        {"Ctrl+End", {Qt::Key_End, Qt::ControlModifier}},
        {"Page Up", {Qt::Key_PageUp, Qt::NoModifier}},
        {"Page Down", {Qt::Key_PageDown, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Ctrl+Tab", {Qt::Key_Tab, Qt::ControlModifier}},
        {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
        {"keypad Down", {Qt::Key_Down, Qt::KeypadModifier}},
    };
    for (const auto& [name, key] : keys) {
        QTest::newRow(name) << int(key.first) << int(key.second.toInt());
    }
}

void WindowCommandsTest::keys_that_change_nothing() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    WindowUnderTest ui;
    prepare_log(ui);
    velmora::LogView* log = ui.log_text();
    select(log, start_position, start_position + 4);
    const LogState before = state_of(log);

    QTest::keyClick(log, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(state_of(log), before);
    QCOMPARE(QApplication::focusWidget(), log);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("pasted"));
}

// Tab stays in the log, but the log is no dead end for the keyboard: the
// window's mnemonics reach every control from there.
void WindowCommandsTest::a_mnemonic_leaves_the_log() {
    WindowUnderTest ui;
    ui.window().show();
    QApplication::setActiveWindow(&ui.window());
    QVERIFY(QTest::qWaitForWindowActive(&ui.window()));
    prepare_log(ui);
    velmora::LogView* log = ui.log_text();
    log->setFocus();
    QCOMPARE(QApplication::focusWidget(), log);
    QTest::keyClick(log, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.folder_field()));
}

void WindowCommandsTest::arrows_move_and_shift_arrows_extend_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    const int line_one = 0;
    const int line_three = 15 + 14;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 19 << 19;
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 17 << 17;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << line_three + 3 << line_three + 3;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << line_one + 3 << line_one + 3;
    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << shift << start_position << 19;
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << shift << start_position << 17;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << shift << start_position << line_three + 3;
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << shift << start_position << line_one + 3;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << start_position << start_position;
}

void WindowCommandsTest::arrows_move_and_shift_arrows_extend() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, anchor);
    QFETCH(int, position);
    WindowUnderTest ui;
    prepare_log(ui);
    velmora::LogView* log = ui.log_text();
    select(log, start_position, start_position);
    const QString text = log->all_text();

    QTest::keyClick(log, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(log->anchor(), anchor);
    QCOMPARE(log->position(), position);
    QCOMPARE(log->all_text(), text);
}

void WindowCommandsTest::block_edit_stops_all_but_arrows_and_shift_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << false;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << false;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false;
    QTest::newRow("keypad Up") << int(Qt::Key_Up) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                  << true;
    QTest::newRow("c") << int(Qt::Key_C) << 0 << true;
    QTest::newRow("Control") << int(Qt::Key_Control) << int(Qt::ControlModifier) << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << true;
}

void WindowCommandsTest::block_edit_stops_all_but_arrows_and_shift() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, stopped);
    WindowUnderTest ui;
    auto* log = qobject_cast<velmora::LogView*>(ui.log_text());
    QVERIFY(log != nullptr);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(log->block_edit(event), stopped);
}

void WindowCommandsTest::ctrl_c_without_a_primary_selection_leaves_the_clipboard_empty_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+C") << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void WindowCommandsTest::ctrl_c_without_a_primary_selection_leaves_the_clipboard_empty() {
    QFETCH(int, modifiers);
    // This platform has no primary selection, so there is none to read.
    QVERIFY(!QGuiApplication::clipboard()->supportsSelection());
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    WindowUnderTest ui;
    prepare_log(ui);
    select(ui.log_text(), 0, 5);
    const LogState before = state_of(ui.log_text());
    QTest::keyClick(ui.log_text(), Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QCOMPARE(state_of(ui.log_text()), before);
}

void WindowCommandsTest::right_button_opens_no_menu_and_changes_nothing() {
    WindowUnderTest ui;
    prepare_log(ui);
    velmora::LogView* log = ui.log_text();
    select(log, 0, 5);
    const LogState before = state_of(log);

    // Should a menu open anyway, close it rather than hang, and fail.
    bool menu_opened = false;
    QTimer guard;
    connect(&guard, &QTimer::timeout, [&menu_opened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menu_opened = true;
            popup->close();
        }
    });
    guard.start(50);

    const QPoint inside(20, 20);
    QTest::mouseClick(log->viewport(), Qt::RightButton, {}, inside);
    QContextMenuEvent by_mouse(QContextMenuEvent::Mouse, inside,
                               log->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(log->viewport(), &by_mouse);
    QContextMenuEvent by_keyboard(QContextMenuEvent::Keyboard, inside,
                                  log->viewport()->mapToGlobal(inside));
    QApplication::sendEvent(log, &by_keyboard);
    QTest::qWait(100);

    QVERIFY(!menu_opened);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(state_of(log), before);
}

void WindowCommandsTest::mouse_still_selects() {
    WindowUnderTest ui;
    prepare_log(ui);
    velmora::LogView* log = ui.log_text();
    const QRect first_line = log->position_rect(0);
    const QPoint start(first_line.left() + 1, first_line.center().y());
    const QPoint end(log->fontMetrics().horizontalAdvance(QStringLiteral("alpha")) + start.x(),
                     start.y());
    QTest::mousePress(log->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(log->viewport(), end);
    QTest::mouseRelease(log->viewport(), Qt::LeftButton, {}, end);
    QCOMPARE(log->selected_text(), QStringLiteral("alpha"));
    QCOMPARE(log->all_text(), sample_lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
