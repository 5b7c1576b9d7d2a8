// Undo Rename through the real window on temporary folders.
#include "tests/window/window_harness.h"

#include "names/entry_name.h"
#include "passes/pass_lock.h"
#include "passes/rename_journal.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <sys/stat.h>

#include <cstdio>
#include <map>

using velmora::testing::FixtureFolder;
using velmora::testing::ShownBox;
using velmora::testing::WindowUnderTest;

namespace {

// Each entry's inode by name: an undo gives back the same entries, not copies.
std::map<QByteArray, ino_t> inodes(const FixtureFolder& folder) {
    std::map<QByteArray, ino_t> result;
    for (const QByteArray& name : folder.entries()) {
        struct stat status {};
        ::lstat((folder.path() + '/' + name).constData(), &status);
        result[name] = status.st_ino;
    }
    return result;
}

bool create_file(const QByteArray& path) {
    std::FILE* file = std::fopen(path.constData(), "wx");
    return file != nullptr && std::fclose(file) == 0;
}

bool undo_active(WindowUnderTest& ui) {
    return ui.button("undo_button")->isEnabled();
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void undo_gives_the_folder_back_and_keeps_the_field();
    void button_is_active_only_for_the_folder_shown();
    void a_pass_that_renames_nothing_keeps_what_there_is_to_undo_data();
    void a_pass_that_renames_nothing_keeps_what_there_is_to_undo();
    void undo_works_after_a_restart_and_only_once_data();
    void undo_works_after_a_restart_and_only_once();
    void a_journal_that_cannot_be_written_is_one_line_and_undo_stays_in_memory();
    void undo_walks_back_through_older_passes_past_a_journal_it_cannot_read();
    void undo_is_refused_while_a_pass_runs_in_the_folder();
    void undo_gives_a_whole_tree_back_after_a_restart();
    void control_z_undoes_when_the_button_is_active();
    void folder_replaced_since_the_pass_is_left_alone();
    void old_name_taken_meanwhile_is_an_error_line();
    void button_is_placed_and_described_for_screen_readers();
};

void UndoTest::undo_gives_the_folder_back_and_keeps_the_field() {
    FixtureFolder folder(
        {"a:b", "a-b", "x?", "x*", ".\xEF\xBD\x83onfig", "Sub:dir/", "bad\xFF:name", "notes.txt"});
    const QList<QByteArray> before = folder.entries();
    const auto inodes_before = inodes(folder);
    FixtureFolder elsewhere({"c:d"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");
    QVERIFY(folder.entries() != before);
    // Another folder in the field: nothing of it to undo.
    ui.type_folder(elsewhere.path_text());
    QVERIFY(!undo_active(ui));
    ui.click("undo_button");
    QVERIFY(folder.entries() != before);

    ui.type_folder(folder.path_text());
    QVERIFY(undo_active(ui));
    ui.click("undo_button");

    QCOMPARE(folder.entries(), before);
    QVERIFY(inodes(folder) == inodes_before);
    QCOMPARE(elsewhere.entries(), QList<QByteArray>{"c:d"});
    QCOMPARE(ui.folder_field()->text(), folder.path_text());
    const QString summary = QStringLiteral("--- 6 Files Restored. Errors: 0 ---");
    QCOMPARE(ui.log_lines().size(), 7);
    QCOMPARE(ui.log_lines().back(), summary);
    QVERIFY(ui.log_lines().front().startsWith(QStringLiteral("Restored: ")));
    QCOMPARE(ui.status_label()->text(), summary);
    QCOMPARE(ui.rows().size(), 6);
    QVERIFY(!undo_active(ui));
}

void UndoTest::button_is_active_only_for_the_folder_shown() {
    FixtureFolder dirty({"a:b"});
    FixtureFolder clean({"notes.txt"});
    WindowUnderTest ui;
    QVERIFY(!undo_active(ui));

    ui.type_folder(clean.path_text());
    ui.click("apply_rename_button");
    QVERIFY(!undo_active(ui));

    ui.type_folder(dirty.path_text());
    ui.click("apply_rename_button");
    QVERIFY(undo_active(ui));
    const QString description = ui.button("undo_button")->toolTip();
    QVERIFY2(description.startsWith(QStringLiteral("Undo 1 rename")), qPrintable(description));
    QCOMPARE(ui.button("undo_button")->accessibleDescription(), description);
    ui.click("preview_button");
    QVERIFY(undo_active(ui));
    // Opening another folder leaves the pass to its own folder.
    ui.type_folder(clean.path_text());
    ui.click("preview_button");
    QVERIFY(!undo_active(ui));
    QVERIFY(ui.button("undo_button")->toolTip().isEmpty());
    ui.type_folder(dirty.path_text());
    ui.click("preview_button");
    QVERIFY(undo_active(ui));

    ui.click("clear_button");
    QVERIFY(!undo_active(ui));
    QCOMPARE(dirty.entries(), QList<QByteArray>{"a-b"});

    // Only a pass that renames something replaces what there is to undo.
    FixtureFolder again({"c:d"});
    ui.type_folder(again.path_text());
    ui.click("apply_rename_button");
    QVERIFY(undo_active(ui));
    ui.click("apply_rename_button");
    QVERIFY(undo_active(ui));
    ui.click("undo_button");
    QCOMPARE(again.entries(), QList<QByteArray>{"c:d"});
    QCOMPARE(ui.folder_field()->text(), again.path_text());
    QVERIFY(!undo_active(ui));
}

void UndoTest::a_pass_that_renames_nothing_keeps_what_there_is_to_undo_data() {
    QTest::addColumn<QByteArray>("second_folder");
    QTest::newRow("folder that does not exist") << QByteArray("/nonexistent/velmora folder");
    QTest::newRow("clean folder") << QByteArray("clean");
    // A space after each comma makes the name longer than 255 bytes.
    QTest::newRow("folder whose renames all fail") << QByteArray("too long");
}

void UndoTest::a_pass_that_renames_nothing_keeps_what_there_is_to_undo() {
    QFETCH(QByteArray, second_folder);
    FixtureFolder dirty({"a:b"});
    FixtureFolder root({"clean/", "too long/"});
    QVERIFY(create_file(root.path() + "/clean/notes.txt"));
    QVERIFY(create_file(root.path() + "/too long/" + QByteArray("a,").repeated(100)));
    const QByteArray second =
        second_folder.startsWith('/') ? second_folder : root.path() + '/' + second_folder;
    WindowUnderTest ui;
    ui.type_folder(dirty.path_text());
    ui.click("apply_rename_button");
    QCOMPARE(dirty.entries(), QList<QByteArray>{"a-b"});

    ui.type_folder(QString::fromUtf8(second));
    ui.click("apply_rename_button");
    QVERIFY(!undo_active(ui));

    ui.type_folder(dirty.path_text());
    ui.click("preview_button");
    QVERIFY(undo_active(ui));
    ui.click("undo_button");
    QCOMPARE(dirty.entries(), QList<QByteArray>{"a:b"});
    QCOMPARE(ui.log_lines().back(), QStringLiteral("--- 1 Files Restored. Errors: 0 ---"));
}

void UndoTest::undo_works_after_a_restart_and_only_once_data() {
    QTest::addColumn<bool>("by_preview");
    QTest::newRow("folder typed and previewed") << true;
    QTest::newRow("folder opened, as by a drop") << false;
}

void UndoTest::undo_works_after_a_restart_and_only_once() {
    QFETCH(bool, by_preview);
    FixtureFolder folder({"a:b", "x?", "bad\xFF:name", "Sub:dir/", "clean"});
    const QList<QByteArray> before = folder.entries();
    const auto open = [&](WindowUnderTest& ui) {
        if (by_preview) {
            ui.type_folder(folder.path_text());
            ui.click("preview_button");
        } else {
            ui.window().open_folder(velmora::decode_entry_name(folder.path().toStdString()));
            QVERIFY(ui.wait_for_pass());
        }
    };
    {
        WindowUnderTest ui;
        ui.type_folder(folder.path_text());
        ui.click("apply_rename_button");
        QVERIFY(folder.entries() != before);
    }

    {
        WindowUnderTest ui;
        QVERIFY(!undo_active(ui));
        open(ui);
        QVERIFY(undo_active(ui));
        ui.click("undo_button");
        QCOMPARE(folder.entries(), before);
        QCOMPARE(ui.log_lines().back(), QStringLiteral("--- 4 Files Restored. Errors: 0 ---"));
    }

    // Undone: not offered again.
    WindowUnderTest ui;
    open(ui);
    QVERIFY(!undo_active(ui));
}

void UndoTest::a_journal_that_cannot_be_written_is_one_line_and_undo_stays_in_memory() {
    FixtureFolder state({"file"});
    const QByteArray kept_state = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path() + "/file");
    FixtureFolder folder({"a:b", "c:d"});
    WindowUnderTest ui;
    qputenv("XDG_STATE_HOME", kept_state);
    ui.type_folder(folder.path_text());

    ui.click("apply_rename_button");

    QCOMPARE(folder.entries(), (QList<QByteArray>{"a-b", "c-d"}));
    const QString line = QStringLiteral(
                             "The rename journal cannot be written ([Errno 20] Not a directory: "
                             "'%1/file/velmora'); undo of this pass will not outlive the window.")
                             .arg(state.path_text());
    QCOMPARE(ui.log_lines().count(line), 1);
    // The summary says so too, in the log and the status line: the line
    // above may be far up in a large pass.
    const QString summary =
        QStringLiteral("--- 2 Files Renamed. Errors: 0 --- (undo will not outlive the window)");
    QCOMPARE(ui.log_lines().back(), summary);
    QCOMPARE(ui.status_label()->text(), summary);
    ui.click("undo_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"a:b", "c:d"}));
}

// Undo stays offered while an older pass in the folder can be undone; a FIFO
// named as the newest journal is named in the log, never waited on.
void UndoTest::undo_walks_back_through_older_passes_past_a_journal_it_cannot_read() {
    FixtureFolder state({"velmora/"});
    const QByteArray kept_state = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path());
    FixtureFolder folder({"a:b"});
    const auto pass = [&] {
        WindowUnderTest ui;
        ui.type_folder(folder.path_text());
        ui.click("apply_rename_button");
    };
    pass();
    QVERIFY(create_file(folder.path() + "/c?d"));
    pass();
    const QByteArray fifo = state.path() + "/velmora/2099-01-01T00-00-00.000000000Z.jsonl";
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    WindowUnderTest ui;
    qputenv("XDG_STATE_HOME", kept_state);

    ui.type_folder(folder.path_text());
    ui.click("preview_button");

    QVERIFY2(
        ui.log_lines().contains(QStringLiteral("The rename journal '%1' is not a regular file.")
                                    .arg(QString::fromUtf8(fifo))),
        qPrintable(ui.log_lines().join(u'\n')));
    QVERIFY(undo_active(ui));
    ui.click("undo_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"a-b", "c?d"}));
    QVERIFY(undo_active(ui));
    ui.click("undo_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"a:b", "c?d"}));
    QVERIFY(!undo_active(ui));
}

// A pass of another program holds the folder: Undo says so and renames
// nothing, and works once the pass has ended.
void UndoTest::undo_is_refused_while_a_pass_runs_in_the_folder() {
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");
    struct stat status {};
    QCOMPARE(::stat(folder.path().constData(), &status), 0);
    velmora::PassLock other_pass =
        velmora::PassLock::take(velmora::journal_directory(), {status.st_dev, status.st_ino},
                                velmora::PassLock::Kind::pass);

    ui.click("undo_button");

    const ShownBox expected{QStringLiteral("error"), QStringLiteral("Error"),
                            QStringLiteral("Cannot undo the renames in:\n%1\n\na rename pass or "
                                           "an undo is running in this folder; try again once it "
                                           "has ended")
                                .arg(folder.path_text())};
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{expected});
    QCOMPARE(folder.entries(), QList<QByteArray>{"a-b"});
    QVERIFY(undo_active(ui));
    other_pass.release();
    ui.click("undo_button");
    QCOMPARE(folder.entries(), QList<QByteArray>{"a:b"});
}

void UndoTest::undo_gives_a_whole_tree_back_after_a_restart() {
    FixtureFolder folder({"a:b", "Sub:1/"});
    FixtureFolder::create_file(folder.path() + "/Sub:1/c:d");
    QVERIFY(::mkdir((folder.path() + "/Sub:1/Deep?2").constData(), 0700) == 0);
    FixtureFolder::create_file(folder.path() + "/Sub:1/Deep?2/e|f");
    const auto tree = [&] {
        return FixtureFolder::entries_of(folder.path()) +
               FixtureFolder::entries_of(folder.path() + "/Sub:1") +
               FixtureFolder::entries_of(folder.path() + "/Sub:1/Deep?2");
    };
    const QList<QByteArray> before = tree();
    {
        WindowUnderTest ui;
        ui.window().findChild<QCheckBox*>(QStringLiteral("subfolders_check"))->setChecked(true);
        ui.type_folder(folder.path_text());
        ui.click("apply_rename_button");
        QCOMPARE(FixtureFolder::entries_of(folder.path()), (QList<QByteArray>{"Sub-1", "a-b"}));
    }

    WindowUnderTest ui;
    ui.window().open_folder(velmora::decode_entry_name(folder.path().toStdString()));
    QVERIFY(ui.wait_for_pass());
    ui.click("undo_button");

    QCOMPARE(tree(), before);
    QCOMPARE(ui.log_lines().back(), QStringLiteral("--- 5 Files Restored. Errors: 0 ---"));
}

void UndoTest::control_z_undoes_when_the_button_is_active() {
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");
    QCOMPARE(folder.entries(), QList<QByteArray>{"a-b"});

    ui.file_list()->setFocus();
    QTest::keyClick(ui.file_list(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(folder.entries(), QList<QByteArray>{"a:b"});
    QVERIFY(!undo_active(ui));

    // Inactive now: Ctrl+Z does nothing.
    QTest::keyClick(ui.file_list(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(folder.entries(), QList<QByteArray>{"a:b"});
}

void UndoTest::folder_replaced_since_the_pass_is_left_alone() {
    FixtureFolder root({"inbox/"});
    const QByteArray inbox = root.path() + "/inbox";
    QVERIFY(create_file(inbox + "/a:b"));
    WindowUnderTest ui;
    ui.type_folder(QString::fromUtf8(inbox));
    ui.click("apply_rename_button");
    QVERIFY(std::rename(inbox.constData(), (root.path() + "/moved").constData()) == 0);
    QVERIFY(::mkdir(inbox.constData(), 0700) == 0);

    ui.click("undo_button");

    const ShownBox expected{QStringLiteral("error"), QStringLiteral("Error"),
                            QStringLiteral("Cannot undo the renames in:\n%1\n\nThe folder was "
                                           "moved or replaced since the renames; nothing was "
                                           "renamed back.")
                                .arg(QString::fromUtf8(inbox))};
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{expected});
    QVERIFY(std::remove((root.path() + "/moved/a-b").constData()) == 0);
    QVERIFY(::rmdir((root.path() + "/moved").constData()) == 0);
    QVERIFY(undo_active(ui));  // the folder may come back
}

void UndoTest::old_name_taken_meanwhile_is_an_error_line() {
    FixtureFolder folder({"a:b", "c:d"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");
    QVERIFY(create_file(folder.path() + "/a:b"));

    ui.click("undo_button");

    QCOMPARE(folder.entries(), (QList<QByteArray>{"a-b", "a:b", "c:d"}));
    QVERIFY(
        ui.log_lines().contains(QStringLiteral("ERROR: a-b (the old name 'a:b' is taken now)")));
    QCOMPARE(ui.log_lines().back(), QStringLiteral("--- 1 Files Restored. Errors: 1 ---"));
}

void UndoTest::button_is_placed_and_described_for_screen_readers() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    QPushButton* undo = ui.button("undo_button");
    QCOMPARE(undo->text(), QStringLiteral("&Undo Rename"));
    QCOMPARE(ui.button("apply_rename_button")->nextInFocusChain(), undo);
    QCOMPARE(undo->nextInFocusChain(), ui.button("clear_button"));
    // The same gaps as between the other buttons: 5 on each side.
    QCOMPARE(undo->geometry().left() - ui.button("apply_rename_button")->geometry().right() - 1,
             10);
    QCOMPARE(ui.button("clear_button")->geometry().left() - undo->geometry().right() - 1, 10);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(undo);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Undo Rename"));
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
