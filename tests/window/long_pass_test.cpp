// Passes that take a while, through the real window on a slowed-down file
// system: the window keeps answering, shows progress, and can stop a pass.
#include "tests/window/window_harness.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using velmora::testing::FixtureFolder;
using velmora::testing::ShownBox;
using velmora::testing::SlowFileSystem;
using velmora::testing::wait_until;
using velmora::testing::WindowUnderTest;

namespace {

constexpr int entry_count = 400;
constexpr int delay_ms = 2;  // per file-system call: about a second per pass

QList<QByteArray> dirty_names() {
    QList<QByteArray> names;
    for (int i = 0; i < entry_count; ++i) names.push_back("item:" + QByteArray::number(i));
    return names;
}

// A folder of entries that all need a fix, in a window on a slow file system.
struct SlowPass {
    FixtureFolder folder{dirty_names()};
    SlowFileSystem file_system{delay_ms};
    WindowUnderTest ui{file_system};

    SlowPass() {
        ui.window().show();
        ui.type_folder(folder.path_text());
    }

    // Clicks without waiting for the pass to end.
    void start(const char* button) { QTest::mouseClick(ui.button(button), Qt::LeftButton); }

    // Renamed entries, by the log's lines and by the folder itself.
    int renamed_in_log() const {
        const QStringList lines = ui.log_lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const QString& line) {
            return line.startsWith(QStringLiteral("Renamed: item:"));
        }));
    }
    int renamed_on_disk() const {
        const QList<QByteArray> entries = folder.entries();
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(),
                          [](const QByteArray& name) { return name.startsWith("item-"); }));
    }
};

QString summary(int renamed) {
    return QStringLiteral("--- %1 Files Renamed. Errors: 0 ---").arg(renamed);
}

}  // namespace

class LongPassTest : public QObject {
    Q_OBJECT

private slots:
    void a_box_shows_over_an_idle_window();
    void shows_progress_busy_pointer_and_stop_then_the_summary();
    void keeps_handling_events_and_ignores_other_controls();
    void boxes_stay_as_they_are_while_a_pass_runs();
    void stop_ends_after_the_entry_in_hand_with_consistent_counts_data();
    void stop_ends_after_the_entry_in_hand_with_consistent_counts();
    void stopped_preview_keeps_the_rows_found_so_far();
    void closing_mid_pass_stops_then_closes_data();
    void closing_mid_pass_stops_then_closes();
    void uninterrupted_pass_gives_the_usual_log_and_list();
    void status_line_is_read_by_its_text();
};

void LongPassTest::shows_progress_busy_pointer_and_stop_then_the_summary() {
    SlowPass pass;
    // Held mid-pass until the busy look has been seen, however slow the machine.
    pass.file_system.gate().hold_at(100);
    pass.start("apply_rename_button");

    QVERIFY(wait_until(
        [&] { return pass.ui.status_label()->text().startsWith(QStringLiteral("Renaming… ")); }));
    QVERIFY(pass.ui.status_label()->text().endsWith(QStringLiteral(" of 400")));
    QCOMPARE(pass.ui.window().cursor().shape(), Qt::BusyCursor);
    QCOMPARE(pass.ui.button("apply_rename_button")->text(), QStringLiteral("S&top"));
    QVERIFY(pass.ui.button("apply_rename_button")->isEnabled());
    for (const char* name : {"browse_button", "preview_button", "undo_button", "clear_button"}) {
        QVERIFY2(!pass.ui.button(name)->isEnabled(), name);
    }
    QVERIFY(!pass.ui.folder_field()->isEnabled());
    QVERIFY(pass.ui.button("copy_all_log_button")->isEnabled());

    pass.file_system.gate().open();
    QVERIFY(pass.ui.wait_for_pass());
    QCOMPARE(pass.ui.status_label()->text(), summary(entry_count));
    QCOMPARE(pass.ui.button("apply_rename_button")->text(), QStringLiteral("&Apply Rename"));
    QCOMPARE(pass.ui.window().cursor().shape(), Qt::ArrowCursor);
    QVERIFY(pass.ui.folder_field()->isEnabled());
    QVERIFY(pass.ui.button("undo_button")->isEnabled());
}

void LongPassTest::keeps_handling_events_and_ignores_other_controls() {
    SlowPass pass;
    // The pass cannot end before the timer has fired: its first call waits for it.
    pass.file_system.gate().hold_at(1);
    pass.start("apply_rename_button");
    bool timer_fired_during_pass = false;
    QTimer::singleShot(50, [&] {
        timer_fired_during_pass = pass.ui.window().pass_running();
        pass.file_system.gate().open();
    });
    // Within the first moment nothing looks busy yet, but other controls
    // already ignore clicks and typing.
    QTest::mouseClick(pass.ui.button("clear_button"), Qt::LeftButton);
    QTest::keyClicks(pass.ui.folder_field(), QStringLiteral("typed"));
    QVERIFY(pass.ui.window().pass_running());

    QVERIFY(pass.ui.wait_for_pass());
    QVERIFY(timer_fired_during_pass);
    QCOMPARE(pass.ui.folder_field()->text(), pass.folder.path_text());
    QCOMPARE(pass.ui.log_lines().size(), entry_count + 1);
}

// Apply takes which entries to leave out as it begins; while a pass runs the
// list can be read and scrolled, but its boxes stay as they are, so that what
// they show is what the pass does.
void LongPassTest::boxes_stay_as_they_are_while_a_pass_runs() {
    SlowPass pass;
    pass.ui.click("preview_button");
    QTableView* list = pass.ui.file_list();
    QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), entry_count);
    const auto checked = [model](int row) {
        return model->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    };

    pass.file_system.gate().hold_at(1);
    // A failed check must not leave the pass held.
    const auto let_go = qScopeGuard([&pass] { pass.file_system.gate().open(); });
    pass.start("apply_rename_button");
    QVERIFY(pass.ui.window().pass_running());
    // Space on a selected row, a click's change of a box, a screen reader's
    // toggle.
    list->setFocus();
    list->selectRow(0);
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(!model->setData(model->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(list)->tableInterface()->cellAt(2, 0);
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    for (int row = 0; row < 3; ++row) QVERIFY(checked(row));
    QVERIFY(pass.ui.window().pass_running());

    pass.file_system.gate().open();
    QVERIFY(pass.ui.wait_for_pass());
    QCOMPARE(pass.renamed_on_disk(), entry_count);
}

void LongPassTest::stop_ends_after_the_entry_in_hand_with_consistent_counts_data() {
    QTest::addColumn<bool>("by_escape");
    QTest::newRow("Stop button") << false;
    QTest::newRow("Escape in the log") << true;
}

void LongPassTest::stop_ends_after_the_entry_in_hand_with_consistent_counts() {
    QFETCH(bool, by_escape);
    SlowPass pass;
    // Held some way in, so that the stop surely comes before the last entry.
    pass.file_system.gate().hold_at(60);
    pass.start("apply_rename_button");
    QVERIFY(wait_until([&] { return pass.file_system.gate().holding(); }));

    if (by_escape) {
        QTest::keyClick(pass.ui.log_text(), Qt::Key_Escape);
    } else {
        QVERIFY(wait_until([&] {
            return pass.ui.button("apply_rename_button")->text() == QStringLiteral("S&top");
        }));
        QTest::mouseClick(pass.ui.button("apply_rename_button"), Qt::LeftButton);
    }
    pass.file_system.gate().open();
    QVERIFY(pass.ui.wait_for_pass());

    const int renamed = pass.renamed_on_disk();
    QVERIFY(renamed < entry_count);
    QCOMPARE(pass.renamed_in_log(), renamed);
    const QStringList lines = pass.ui.log_lines();
    QCOMPARE(lines.size(), renamed + 2);
    QCOMPARE(lines.at(renamed), QStringLiteral("Stopped after %1 of 400 entries.").arg(renamed));
    QCOMPARE(lines.back(), summary(renamed));
    QCOMPARE(pass.ui.status_label()->text(), summary(renamed));
    QCOMPARE(pass.ui.rows().size(), entry_count - renamed);
}

void LongPassTest::stopped_preview_keeps_the_rows_found_so_far() {
    // Listing is one call; slow the cleaning instead with a larger folder.
    QList<QByteArray> names;
    for (int i = 0; i < 60000; ++i) names.push_back("entry:" + QByteArray::number(i));
    FixtureFolder folder(names);
    // The listing waits until Escape has been pressed: the stop comes before
    // the last entry whatever the load.
    SlowFileSystem file_system(0);
    file_system.gate().hold_at(1);
    WindowUnderTest ui(file_system);
    ui.window().show();
    ui.type_folder(folder.path_text());
    QTest::mouseClick(ui.button("preview_button"), Qt::LeftButton);
    QTest::keyClick(ui.log_text(), Qt::Key_Escape);
    file_system.gate().open();
    QVERIFY(ui.wait_for_pass());

    const QStringList lines = ui.log_lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().startsWith(QStringLiteral("Stopped ")), qPrintable(lines.front()));
    QVERIFY(ui.rows().size() < names.size());
    QVERIFY(!ui.rows().contains(QStringLiteral("All files OK")));
    QCOMPARE(ui.status_label()->text(), QStringLiteral("Idle"));
}

void LongPassTest::closing_mid_pass_stops_then_closes_data() {
    QTest::addColumn<int>("key");  // with Ctrl, or 0 for the window's close button
    QTest::newRow("close button") << 0;
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W);
}

void LongPassTest::closing_mid_pass_stops_then_closes() {
    QFETCH(int, key);
    SlowPass pass;
    QApplication::setActiveWindow(&pass.ui.window());
    QVERIFY(QTest::qWaitForWindowActive(&pass.ui.window()));
    pass.file_system.gate().hold_at(20);
    pass.start("apply_rename_button");
    QVERIFY(wait_until([&] { return pass.file_system.gate().holding(); }));

    if (key == 0) {
        QVERIFY(!pass.ui.window().close());  // not yet: the pass stops first
    } else {
        QTest::keyClick(pass.ui.log_text(), Qt::Key(key), Qt::ControlModifier);
        QVERIFY(pass.ui.window().isVisible());
    }
    pass.file_system.gate().open();
    QVERIFY(pass.ui.wait_for_pass());

    QVERIFY(wait_until([&] { return !pass.ui.window().isVisible(); }));
    const int renamed = pass.renamed_on_disk();
    QVERIFY(renamed < entry_count);
    QCOMPARE(pass.renamed_in_log(), renamed);
    QCOMPARE(pass.ui.log_lines().back(), summary(renamed));
}

void LongPassTest::uninterrupted_pass_gives_the_usual_log_and_list() {
    SlowPass pass;
    const QList<QByteArray> listed = pass.folder.entries();
    pass.start("apply_rename_button");
    QVERIFY(pass.ui.wait_for_pass());

    QStringList expected;
    for (const QByteArray& name : pass.folder.entries()) {
        QByteArray old_name = name;
        old_name.replace("item-", "item:");
        expected.push_back(QStringLiteral("Renamed: %1  →  %2")
                               .arg(QString::fromUtf8(old_name), QString::fromUtf8(name)));
    }
    QStringList lines = pass.ui.log_lines();
    QCOMPARE(lines.takeLast(), summary(entry_count));
    std::sort(lines.begin(), lines.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(lines, expected);
    QCOMPARE(pass.ui.rows(), QStringList{QStringLiteral("All files OK")});
    QCOMPARE(pass.ui.dialogs().boxes, QList<ShownBox>{});

    // The log shows its end: the summary sits at the bottom of the view.
    velmora::LogView* log = pass.ui.log_text();
    QCOMPARE(log->verticalScrollBar()->value(), log->verticalScrollBar()->maximum());
    const int bottom = log->viewport()->height() - 4;
    QString shown;
    for (int y = bottom; y > 0 && shown.isEmpty(); y -= 4) {
        shown = velmora::testing::line_at(log, QPoint(2, y));
    }
    QCOMPARE(shown, summary(entry_count));
}

void LongPassTest::status_line_is_read_by_its_text() {
    FixtureFolder folder({"a:b", "notes"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");

    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(ui.status_label());
    QVERIFY(status != nullptr);
    QCOMPARE(status->text(QAccessible::Name), summary(1));
    QCOMPARE(status->text(QAccessible::Description), QStringLiteral("Status"));
    QCOMPARE(status->role(), QAccessible::StatusBar);

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(ui.folder_field());
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Selected folder"));
    auto* label = ui.window().findChild<QLabel*>(QStringLiteral("folder_label"));
    QCOMPARE(label->buddy(), static_cast<QWidget*>(ui.folder_field()));
}

// A box that ends a long pass shows over a window that looks idle: the
// button reads its own name, not Stop.
void LongPassTest::a_box_shows_over_an_idle_window() {
    SlowPass pass;
    QString button_behind_box;
    QString status_behind_box;
    bool busy_pointer_behind_box = true;
    pass.ui.dialogs().while_shown = [&] {
        button_behind_box = pass.ui.button("apply_rename_button")->text();
        status_behind_box = pass.ui.status_label()->text();
        busy_pointer_behind_box = pass.ui.window().cursor().shape() == Qt::BusyCursor;
    };
    // Held mid-pass, so that the folder surely moves before the refresh.
    pass.file_system.gate().hold_at(100);
    pass.start("apply_rename_button");
    QVERIFY(wait_until(
        [&] { return pass.ui.button("apply_rename_button")->text() == QStringLiteral("S&top"); }));
    // The folder moves away: the list refresh after the renames cannot read it.
    const QByteArray moved = pass.folder.path() + "-moved";
    QCOMPARE(::rename(pass.folder.path().constData(), moved.constData()), 0);
    pass.file_system.gate().open();
    QVERIFY(pass.ui.wait_for_pass());
    QCOMPARE(::rename(moved.constData(), pass.folder.path().constData()), 0);

    QCOMPARE(pass.ui.dialogs().boxes.size(), 1);
    QCOMPARE(pass.ui.dialogs().boxes.front().title, QStringLiteral("Error"));
    QCOMPARE(button_behind_box, QStringLiteral("&Apply Rename"));
    QVERIFY(!status_behind_box.startsWith(QStringLiteral("Renaming")));
    QVERIFY(!busy_pointer_behind_box);
}

QTEST_MAIN(LongPassTest)
#include "long_pass_test.moc"
