// The window with «Include sub-folders» on: the preview, the rename pass and
// a stop over a whole tree of real folders.
#include "tests/window/window_harness.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>

using velmora::testing::FixtureFolder;
using velmora::testing::Gate;
using velmora::testing::SlowFileSystem;
using velmora::testing::wait_until;
using velmora::testing::WindowUnderTest;

namespace {

// Each row as "entry|new name".
QStringList rows_with_new_names(const QTableView* list) {
    QStringList rows;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        rows.append(model->index(row, 0).data().toString() + QLatin1Char('|') +
                    model->index(row, 1).data().toString());
    }
    return rows;
}

QStringList sorted(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

const QList<QByteArray> tree{"sub:dir/",          "sub:dir/a:b", "sub:dir/ok", "sub:dir/deep?/",
                             "sub:dir/deep?/x*y", "top:file",    "clean/",     "clean/c|d",
                             ".hidden/",          ".hidden/h:i"};

void include_subfolders(WindowUnderTest& ui) {
    auto* check = ui.window().findChild<QCheckBox*>(QStringLiteral("subfolders_check"));
    QVERIFY(check != nullptr);
    QVERIFY(!check->isChecked());  // off at start
    check->setChecked(true);
}

}  // namespace

class TreeTest : public QObject {
    Q_OBJECT

private slots:
    void preview_lists_every_entry_below_by_its_path();
    void apply_renames_the_tree_entries_before_their_folders();
    void unchecked_entries_of_the_tree_keep_their_names();
    void stop_ends_a_tree_pass_with_its_summary();
};

void TreeTest::preview_lists_every_entry_below_by_its_path() {
    FixtureFolder folder(tree);
    WindowUnderTest ui;
    include_subfolders(ui);
    ui.type_folder(folder.path_text());
    ui.click("preview_button");

    QCOMPARE(sorted(rows_with_new_names(ui.file_list())),
             sorted({"sub:dir/a:b|a-b", "sub:dir/deep?/x*y|x-y", "sub:dir/deep?|deep-",
                     "sub:dir|sub-dir", "top:file|top-file", "clean/c|d|c-d", ".hidden/h:i|h-i"}));
    QCOMPARE(ui.status_label()->text(), QStringLiteral("7 entries need a fix"));
    // Entries come before the folder that holds them.
    const QStringList rows = rows_with_new_names(ui.file_list());
    const auto at = [&](const char* row) { return rows.indexOf(QLatin1String(row)); };
    QVERIFY(at("sub:dir/deep?/x*y|x-y") < at("sub:dir/deep?|deep-"));
    QVERIFY(at("sub:dir/deep?|deep-") < at("sub:dir|sub-dir"));
}

void TreeTest::apply_renames_the_tree_entries_before_their_folders() {
    FixtureFolder folder(tree);
    WindowUnderTest ui;
    include_subfolders(ui);
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");

    QCOMPARE(folder.entries(), (QList<QByteArray>{".hidden", "clean", "sub-dir", "top-file"}));
    QCOMPARE(FixtureFolder::entries_of(folder.path() + "/sub-dir"),
             (QList<QByteArray>{"a-b", "deep-", "ok"}));
    QCOMPARE(FixtureFolder::entries_of(folder.path() + "/sub-dir/deep-"), QList<QByteArray>{"x-y"});
    QCOMPARE(FixtureFolder::entries_of(folder.path() + "/.hidden"), QList<QByteArray>{"h-i"});
    const QStringList log = ui.log_lines();
    QVERIFY(log.contains(QStringLiteral("Renamed: sub:dir/a:b  →  a-b")));
    QVERIFY(log.contains(QStringLiteral("Renamed: sub:dir/deep?/x*y  →  x-y")));
    QVERIFY(log.contains(QStringLiteral("Renamed: sub:dir  →  sub-dir")));
    QVERIFY(log.indexOf(QStringLiteral("Renamed: sub:dir/a:b  →  a-b")) <
            log.indexOf(QStringLiteral("Renamed: sub:dir  →  sub-dir")));
    // One summary for the whole tree, and the refreshed list of the tree.
    QCOMPARE(log.back(), QStringLiteral("--- 7 Files Renamed. Errors: 0 ---"));
    QCOMPARE(log.count(QStringLiteral("--- 7 Files Renamed. Errors: 0 ---")), 1);
    QCOMPARE(ui.rows(), QStringList{"All files OK"});
}

void TreeTest::unchecked_entries_of_the_tree_keep_their_names() {
    FixtureFolder folder(tree);
    WindowUnderTest ui;
    include_subfolders(ui);
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    QTableView* list = ui.file_list();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data().toString() == QStringLiteral("sub:dir/deep?/x*y")) {
            QVERIFY(list->model()->setData(index, Qt::Unchecked, Qt::CheckStateRole));
        }
    }
    // The others are planned again without it.
    QVERIFY(ui.wait_for_pass());
    ui.click("apply_rename_button");

    QCOMPARE(FixtureFolder::entries_of(folder.path() + "/sub-dir/deep-"), QList<QByteArray>{"x*y"});
    QVERIFY(ui.log_lines().contains(QStringLiteral("Left out: 1 entry")));
    QCOMPARE(ui.log_lines().back(), QStringLiteral("--- 6 Files Renamed. Errors: 0 ---"));
}

void TreeTest::stop_ends_a_tree_pass_with_its_summary() {
    QList<QByteArray> names;
    for (int folder = 0; folder < 20; ++folder) {
        const QByteArray sub = "dir " + QByteArray::number(folder) + "/";
        names.append(sub);
        for (int entry = 0; entry < 20; ++entry) {
            names.append(sub + "item:" + QByteArray::number(entry));
        }
    }
    FixtureFolder folder(names);
    SlowFileSystem slow(2);
    WindowUnderTest ui(slow);
    ui.window().show();
    include_subfolders(ui);
    ui.type_folder(folder.path_text());
    // Held at a rename mid-tree until the progress has been seen, however
    // slow the machine.
    slow.gate().hold_at(30, Gate::Calls::renames);
    QTest::mouseClick(ui.button("apply_rename_button"), Qt::LeftButton);
    QVERIFY(wait_until(
        [&] { return ui.status_label()->text().startsWith(QStringLiteral("Renaming… ")); }));
    // A tree's size is known only at its end: the count stands alone.
    QVERIFY(ui.status_label()->text().endsWith(QStringLiteral(" entries")));
    QTest::mouseClick(ui.button("apply_rename_button"), Qt::LeftButton);  // reads Stop
    slow.gate().open();
    QVERIFY(ui.wait_for_pass());

    const QStringList log = ui.log_lines();
    const auto renamed = std::count_if(log.begin(), log.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("Renamed: "));
    });
    QVERIFY(renamed > 0 && renamed < 400);
    // Every entry dealt with before the stop was renamed: all need a fix.
    QVERIFY(log.contains(QStringLiteral("Stopped after %1 entries.").arg(renamed)));
    QCOMPARE(log.back(), QStringLiteral("--- %1 Files Renamed. Errors: 0 ---").arg(renamed));
}

QTEST_MAIN(TreeTest)
#include "tree_test.moc"
