// What a desktop user expects of the window's keys: Tab from top to bottom,
// Ctrl+Q and Ctrl+W to close it.
#include "tests/window/window_harness.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using velmora::testing::WindowUnderTest;

class DesktopHabitsTest : public QObject {
    Q_OBJECT

private slots:
    void tab_from_the_folder_field_reaches_every_button();
    void ctrl_q_and_ctrl_w_close_the_window_data();
    void ctrl_q_and_ctrl_w_close_the_window();
};

// Tab follows the window from top to bottom; the log keeps Tab, so the
// buttons below it follow on from the last button back to the folder field.
void DesktopHabitsTest::tab_from_the_folder_field_reaches_every_button() {
    WindowUnderTest ui;
    ui.window().show();
    QApplication::setActiveWindow(&ui.window());
    QVERIFY(QTest::qWaitForWindowActive(&ui.window()));
    const auto visit = [](QWidget* from, int steps) {
        from->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int step = 0; step < steps; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget()->objectName());
        }
        return visited;
    };
    // «Change only what it refuses» waits for a destination, disabled till then.
    QCOMPARE(visit(ui.folder_field(), 6),
             (QStringList{"directory_entry", "browse_button", "subfolders_check", "destination_box",
                          "destination_entry", "file_list", "log_text"}));
    QCOMPARE(visit(ui.button("preview_button"), 4),
             (QStringList{"preview_button", "apply_rename_button", "clear_button",
                          "copy_all_log_button", "directory_entry"}));
    // Backwards from the folder field: the last button.
    ui.folder_field()->setFocus();
    QTest::keyClick(ui.folder_field(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("copy_all_log_button"));
}

void DesktopHabitsTest::ctrl_q_and_ctrl_w_close_the_window_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W);
}

void DesktopHabitsTest::ctrl_q_and_ctrl_w_close_the_window() {
    QFETCH(int, key);
    WindowUnderTest ui;
    ui.window().show();
    QApplication::setActiveWindow(&ui.window());
    QVERIFY(QTest::qWaitForWindowActive(&ui.window()));
    for (QWidget* focus :
         {static_cast<QWidget*>(ui.folder_field()), static_cast<QWidget*>(ui.file_list()),
          static_cast<QWidget*>(ui.log_text())}) {
        ui.window().show();
        QApplication::setActiveWindow(&ui.window());
        QVERIFY(QTest::qWaitForWindowActive(&ui.window()));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
        QTRY_VERIFY2(!ui.window().isVisible(), qPrintable(focus->objectName()));
    }
}

QTEST_MAIN(DesktopHabitsTest)
#include "desktop_habits_test.moc"
