// The list always shows the folder and scope that a pass will work on: boxes
// kept over a sub-folder toggle and sorting, another folder's rows greyed,
// the new names planned again around the boxes.
#include "tests/window/window_harness.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

namespace {

int row_of(WindowUnderTest& ui, const QString& entry) {
    const QAbstractItemModel* model = ui.file_list()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == entry) return row;
    }
    return -1;
}

// Selects the entry's row and presses Space, as a user does.
void toggle_box(WindowUnderTest& ui, const QString& entry) {
    QTableView* list = ui.file_list();
    const int row = row_of(ui, entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    list->setFocus();
    list->selectRow(row);
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(ui.wait_for_pass());
}

bool checked(WindowUnderTest& ui, const QString& entry) {
    const int row = row_of(ui, entry);
    return row >= 0 &&
           ui.file_list()->model()->index(row, 0).data(Qt::CheckStateRole) == QVariant(Qt::Checked);
}

QString new_name(WindowUnderTest& ui, const QString& entry) {
    const int row = row_of(ui, entry);
    return row < 0 ? QString() : ui.file_list()->model()->index(row, 1).data().toString();
}

QCheckBox* subfolders_check(WindowUnderTest& ui) {
    return ui.window().findChild<QCheckBox*>(QStringLiteral("subfolders_check"));
}

QLabel* list_note(WindowUnderTest& ui) {
    return ui.window().findChild<QLabel*>(QStringLiteral("list_note"));
}

void click_heading(WindowUnderTest& ui, int column) {
    QHeaderView* header = ui.file_list()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class ShownListingTest : public QObject {
    Q_OBJECT

private slots:
    void boxes_are_kept_over_sub_folder_toggles_sorting_and_preview();
    void boxes_are_forgotten_for_another_folder_and_on_clear();
    void toggling_sub_folders_lists_the_folder_again();
    void an_edited_field_greys_the_list_and_applies_no_box_of_it();
    void unchecking_a_twin_plans_the_other_again();
    void an_undo_in_a_tree_lists_the_tree_again();
};

void ShownListingTest::boxes_are_kept_over_sub_folder_toggles_sorting_and_preview() {
    FixtureFolder folder({"COM\xC2\xB9.txt", "a:b", "sub/", "sub/c?d"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    toggle_box(ui, QStringLiteral("a:b"));
    QVERIFY(!checked(ui, QStringLiteral("a:b")));

    subfolders_check(ui)->click();
    QVERIFY(ui.wait_for_pass());
    QVERIFY(row_of(ui, QStringLiteral("sub/c?d")) >= 0);
    QVERIFY(!checked(ui, QStringLiteral("a:b")));
    toggle_box(ui, QStringLiteral("sub/c?d"));

    click_heading(ui, 0);
    click_heading(ui, 0);
    QVERIFY(!checked(ui, QStringLiteral("a:b")));
    QVERIFY(!checked(ui, QStringLiteral("sub/c?d")));
    ui.click("preview_button");
    QVERIFY(!checked(ui, QStringLiteral("a:b")));
    QVERIFY(!checked(ui, QStringLiteral("sub/c?d")));
    QVERIFY(checked(ui, QStringLiteral("COM\u00B9.txt")));

    // Off and on again: the entry below is unchecked still.
    subfolders_check(ui)->click();
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(row_of(ui, QStringLiteral("sub/c?d")), -1);
    subfolders_check(ui)->click();
    QVERIFY(ui.wait_for_pass());
    QVERIFY(!checked(ui, QStringLiteral("sub/c?d")));

    ui.click("apply_rename_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"COM1.txt", "a:b", "sub"}));
    QCOMPARE(FixtureFolder::entries_of(folder.path() + "/sub"), QList<QByteArray>{"c?d"});
    QVERIFY(ui.log_lines().contains(QStringLiteral("Left out: 2 entries")));
}

void ShownListingTest::boxes_are_forgotten_for_another_folder_and_on_clear() {
    FixtureFolder first({"a:b", "c?d"});
    FixtureFolder second({"a:b"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(first.path_text()));
    toggle_box(ui, QStringLiteral("a:b"));
    ui.type_folder(second.path_text());
    ui.click("preview_button");
    QVERIFY(checked(ui, QStringLiteral("a:b")));
    ui.type_folder(first.path_text());
    ui.click("preview_button");
    QVERIFY(checked(ui, QStringLiteral("a:b")));

    toggle_box(ui, QStringLiteral("a:b"));
    ui.click("clear_button");
    ui.type_folder(first.path_text());
    ui.click("preview_button");
    QVERIFY(checked(ui, QStringLiteral("a:b")));
}

void ShownListingTest::toggling_sub_folders_lists_the_folder_again() {
    FixtureFolder folder({"a:b", "sub/", "sub/c?d"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QCOMPARE(ui.rows(), QStringList{"a:b"});
    subfolders_check(ui)->click();
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(ui.rows().size(), 2);
    subfolders_check(ui)->click();
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(ui.rows(), QStringList{"a:b"});
    // What the list shows is what Apply renames.
    ui.click("apply_rename_button");
    QCOMPARE(FixtureFolder::entries_of(folder.path() + "/sub"), QList<QByteArray>{"c?d"});
}

void ShownListingTest::an_edited_field_greys_the_list_and_applies_no_box_of_it() {
    FixtureFolder first({"a:b"});
    FixtureFolder second({"a:b", "x?y"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(first.path_text()));
    toggle_box(ui, QStringLiteral("a:b"));
    QVERIFY(list_note(ui)->isHidden());

    ui.type_folder(second.path_text());
    const QModelIndex shown = ui.file_list()->model()->index(0, 0);
    QVERIFY(!(shown.flags() & Qt::ItemIsEnabled));
    QVERIFY(!list_note(ui)->isHidden());
    QVERIFY(list_note(ui)->text().contains(QStringLiteral("Press Preview to list this folder")));
    // The same folder again: the list is its own once more.
    ui.type_folder(first.path_text());
    QVERIFY(list_note(ui)->isHidden());
    QVERIFY(ui.file_list()->model()->index(0, 0).flags() & Qt::ItemIsEnabled);

    ui.type_folder(second.path_text());
    ui.click("apply_rename_button");
    QCOMPARE(second.entries(), (QList<QByteArray>{"a-b", "x-y"}));
    QCOMPARE(first.entries(), QList<QByteArray>{"a:b"});
    QVERIFY(list_note(ui)->isHidden());
    QCOMPARE(ui.rows(), QStringList{"All files OK"});
}

void ShownListingTest::unchecking_a_twin_plans_the_other_again() {
    FixtureFolder folder({"Report:2024.pdf", "Report?2024.pdf"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    const QString colon = QStringLiteral("Report:2024.pdf");
    const QString question = QStringLiteral("Report?2024.pdf");
    const bool colon_numbered = new_name(ui, colon) == QStringLiteral("Report-2024 (1).pdf");
    const QString numbered = colon_numbered ? colon : question;
    const QString other = colon_numbered ? question : colon;
    QCOMPARE(new_name(ui, numbered), QStringLiteral("Report-2024 (1).pdf"));
    QCOMPARE(new_name(ui, other), QStringLiteral("Report-2024.pdf"));

    toggle_box(ui, other);

    QCOMPARE(new_name(ui, numbered), QStringLiteral("Report-2024.pdf"));
    QVERIFY(new_name(ui, other).contains(QStringLiteral("left out")));
    ui.click("apply_rename_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"Report-2024.pdf", other.toUtf8()}));
}

void ShownListingTest::an_undo_in_a_tree_lists_the_tree_again() {
    FixtureFolder folder({"a:b", "sub/", "sub/c?d"});
    WindowUnderTest ui;
    subfolders_check(ui)->setChecked(true);
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QCOMPARE(ui.rows().size(), 2);
    ui.click("apply_rename_button");
    QCOMPARE(ui.rows(), QStringList{"All files OK"});

    ui.click("undo_button");

    QCOMPARE(folder.entries(), (QList<QByteArray>{"a:b", "sub"}));
    QCOMPARE(ui.rows().size(), 2);
    QVERIFY(row_of(ui, QStringLiteral("sub/c?d")) >= 0);
    QVERIFY(ui.log_lines().back().startsWith(QStringLiteral("--- 2 Files Restored.")));
}

QTEST_MAIN(ShownListingTest)
#include "shown_listing_test.moc"
