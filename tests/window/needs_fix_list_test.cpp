#include "window/needs_fix_list.h"
#include "names/entry_name.h"
#include "tests/window/window_harness.h"
#include "window/needs_fix_model.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMap>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

using velmora::NeedsFixModel;
using velmora::testing::CountingFileSystem;
using velmora::testing::FixtureFolder;
using velmora::testing::ScreenReaderListening;
using velmora::testing::WindowUnderTest;

namespace {

QByteArray utf8(const char16_t* text) {
    return QString::fromUtf16(text).toUtf8();
}

QString text(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Each row of the list as "old|new|why".
QMap<QString, QString> shown_rows(const QTableView* list) {
    QMap<QString, QString> rows;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        rows[model->index(row, NeedsFixModel::NeedsFix).data().toString()] =
            model->index(row, NeedsFixModel::NewName).data().toString() + QLatin1Char('|') +
            model->index(row, NeedsFixModel::Why).data().toString();
    }
    return rows;
}

// What the log says each entry became.
QMap<QString, QString> renamed(const QStringList& log) {
    QMap<QString, QString> done;
    for (const QString& line : log) {
        if (!line.startsWith(QStringLiteral("Renamed: "))) continue;
        const QStringList parts = line.mid(9).split(QStringLiteral("  →  "));
        done[parts.value(0)] = parts.value(1);
    }
    return done;
}

QModelIndex row_of(const QTableView* list, const QString& name) {
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == name) return model->index(row, 0);
    }
    return {};
}

}  // namespace

class NeedsFixListTest : public QObject {
    Q_OBJECT

private slots:
    void rows_show_new_name_and_why_data();
    void rows_show_new_name_and_why();
    void new_names_are_what_the_rename_pass_then_does();
    void screen_readers_read_every_cell();
    void screen_readers_hear_the_cell_that_takes_the_focus();
    void hovering_a_row_does_not_list_the_folder();
    void all_files_ok_spans_the_columns_and_has_no_box();
    void status_line_counts_what_needs_a_fix();
    void unchecked_entries_keep_their_names();
    void space_toggles_every_selected_row();
    void check_all_and_uncheck_all();
    void clicking_a_heading_sorts_and_a_third_click_restores_the_listing();
    void rows_that_came_in_pieces_read_back_whole();
    void columns_stay_in_sight_until_the_user_sizes_them();
    void a_column_widened_past_the_list_leaves_the_others_in_reach();
};

void NeedsFixListTest::rows_show_new_name_and_why_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("new_name");
    QTest::addColumn<QString>("why");
    QTest::newRow("colon") << QByteArray("a:b") << "a:b"
                           << "a-b" << text(u"‘:’ replaced");
    // The row and the new name look alike; the reason says what changes.
    QTest::newRow("ligatures") << utf8(u"\uFB01nance \uFB01le.ods")
                               << text(u"\uFB01nance \uFB01le.ods") << "finance file.ods"
                               << text(u"compatibility form folded (ﬁ → fi)");
    QTest::newRow("trailing space") << QByteArray("Report final .docx ") << "Report final .docx "
                                    << "Report final .docx"
                                    << "trailing spaces removed";
    QTest::newRow("line feed, invisible in the list") << QByteArray("a\nb.txt") << "ab.txt"
                                                      << "ab.txt"
                                                      << "control character line feed removed";
    QTest::newRow("several rules")
        << utf8(u"“draft”: v2  .txt") << text(u"“draft”: v2  .txt") << "'draft'- v2 .txt"
        << text(u"‘:’ replaced; typographic quotes straightened; spacing tidied");
    QTest::newRow("refused") << utf8(u".a\uFF0Fb") << text(u".a\uFF0Fb") << ""
                             << "Not renamed: clean name '.a/b' contains '/'";
}

void NeedsFixListTest::rows_show_new_name_and_why() {
    QFETCH(QByteArray, entry);
    QFETCH(QString, shown);
    QFETCH(QString, new_name);
    QFETCH(QString, why);
    FixtureFolder folder({entry});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");

    const QMap<QString, QString> rows = shown_rows(ui.file_list());
    QCOMPARE(rows.keys(), QStringList{shown});
    QCOMPARE(rows.value(shown), new_name + QLatin1Char('|') + why);
}

// The new-name column is what Apply then does, numbered names included, names
// differing only in letter case counting as taken.
void NeedsFixListTest::new_names_are_what_the_rename_pass_then_does() {
    const QList<QByteArray> entries{"a:b", "a-b",       "x?",   "x*",   "x|", "X-",  "ok",
                                    "e:",  utf8(u"É:"), "Aux:", "aux-", "y.", "y..", "y"};
    FixtureFolder folder(entries);
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    const QMap<QString, QString> before = shown_rows(ui.file_list());

    ui.click("apply_rename_button");

    const QMap<QString, QString> done = renamed(ui.log_lines());
    QCOMPARE(done.keys(), before.keys());
    for (auto row = before.begin(); row != before.end(); ++row) {
        QCOMPARE(row.value().section(QLatin1Char('|'), 0, 0), done.value(row.key()));
    }
    // The reasons say why a name is numbered.
    QCOMPARE(before.value(QStringLiteral("a:b")),
             text(u"a-b (1)|‘:’ replaced; name taken: numbered (1)"));
    QCOMPARE(before.value(QStringLiteral("Aux:")),
             text(u"Aux- (1)|‘:’ replaced; name taken by case: numbered (1)"));
}

void NeedsFixListTest::screen_readers_read_every_cell() {
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ui.file_list());
    QVERIFY(list != nullptr && list->tableInterface() != nullptr);
    QTRY_VERIFY(list->tableInterface()->cellAt(0, 2) != nullptr);
    QCOMPARE(list->tableInterface()->columnCount(), 3);
    const QStringList names{QStringLiteral("a:b"), QStringLiteral("a-b"), text(u"‘:’ replaced")};
    for (int column = 0; column < 3; ++column) {
        QAccessibleInterface* cell = list->tableInterface()->cellAt(0, column);
        QCOMPARE(cell->text(QAccessible::Name), names[column]);
    }
    // Only the entry's cell, which has the box, can be toggled, and it is.
    QVERIFY(list->tableInterface()->cellAt(0, 1)->actionInterface() == nullptr);
    QVERIFY(list->tableInterface()->cellAt(0, 2)->actionInterface() == nullptr);
    // The entry's own cell also tells what it becomes, and has its box.
    QAccessibleInterface* entry = list->tableInterface()->cellAt(0, 0);
    QVERIFY(entry->actionInterface() != nullptr);
    QCOMPARE(entry->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::toggleAction()});
    entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!entry->state().checked);
    entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(entry->text(QAccessible::Description), QStringLiteral("→ a-b"));
    QVERIFY(entry->state().checkable);
    QVERIFY(entry->state().checked);
    const QList<QAccessibleInterface*> headings =
        list->tableInterface()->cellAt(0, 1)->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headings.size(), 1);
    QCOMPARE(headings.front()->text(QAccessible::Name), QStringLiteral("New name"));
}

namespace {

// The events a screen reader would be sent, as the cells they name.
QList<QPair<QAccessible::Event, QString>> heard;

void hear(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Focus && event->type() != QAccessible::SelectionAdd) return;
    if (qobject_cast<QTableView*>(event->object()) == nullptr || event->child() < 0) return;
    QAccessibleInterface* cell = event->accessibleInterface();
    heard.append({event->type(), cell != nullptr ? cell->text(QAccessible::Name) : QString()});
}

}  // namespace

// Moving through the list, a screen reader is told of the cell that has the
// focus and of the row selected, and reads that cell's own text.
void NeedsFixListTest::screen_readers_hear_the_cell_that_takes_the_focus() {
    FixtureFolder folder({"a:b", "c?d", "e*f", "g<h", "i>j", "k|l"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QTableView* list = ui.file_list();
    QTRY_COMPARE(list->model()->rowCount(), 6);

    const ScreenReaderListening listening(hear);
    if (!listening.active()) QSKIP("this platform plugin offers no accessibility to switch on");
    heard.clear();
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            list->setCurrentIndex(model->index(row, column));
            const QString shown = model->index(row, column).data().toString();
            QVERIFY2(heard.contains({QAccessible::Focus, shown}), qPrintable(shown));
        }
        QVERIFY(
            heard.contains({QAccessible::SelectionAdd, model->index(row, 0).data().toString()}));
        heard.clear();
    }
}

// What a row becomes was worked out by the preview; hovering, tooltips and a
// screen reader going down the list never list the folder again.
void NeedsFixListTest::hovering_a_row_does_not_list_the_folder() {
    FixtureFolder folder({"a:b", "c?d", "ok"});
    CountingFileSystem counting;
    WindowUnderTest ui(counting);
    QVERIFY(ui.show_and_preview(folder.path_text()));
    const int opened = counting.opened();
    QCOMPARE(opened, 1);

    QTableView* list = ui.file_list();
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QPoint at = list->visualRect(index).center();
        QHelpEvent tooltip(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &tooltip);
        QVERIFY(index.data(Qt::ToolTipRole).toString().contains(QStringLiteral("→ ")));
        QVERIFY(!index.data(Qt::AccessibleDescriptionRole).toString().isEmpty());
    }
    QCOMPARE(counting.opened(), opened);
}

void NeedsFixListTest::all_files_ok_spans_the_columns_and_has_no_box() {
    FixtureFolder folder({"ok.txt"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");

    QTableView* list = ui.file_list();
    QCOMPARE(ui.rows(), QStringList{"All files OK"});
    const QModelIndex index = list->model()->index(0, 0);
    QCOMPARE(list->columnSpan(0, 0), 3);
    QVERIFY(!index.data(Qt::CheckStateRole).isValid());
    QVERIFY(!(index.flags() & Qt::ItemIsSelectable));
    QCOMPARE(list->model()->index(0, 1).data().toString(), QString());

    // A later preview with entries spans nothing; the one after, with none, again.
    FixtureFolder::create_file(folder.path() + "/a:b");
    ui.click("preview_button");
    QCOMPARE(ui.rows().size(), 1);
    QCOMPARE(list->columnSpan(0, 0), 1);
    QVERIFY(list->model()->index(0, 0).data(Qt::CheckStateRole).isValid());
    ui.click("apply_rename_button");
    QCOMPARE(ui.rows(), QStringList{"All files OK"});
    QCOMPARE(list->columnSpan(0, 0), 3);
}

void NeedsFixListTest::status_line_counts_what_needs_a_fix() {
    FixtureFolder folder({"a:b", "c?d", "ok"});
    WindowUnderTest ui;
    QCOMPARE(ui.status_label()->text(), QStringLiteral("Idle"));
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    QCOMPARE(ui.status_label()->text(), QStringLiteral("2 entries need a fix"));

    // After a rename pass the summary stands, not the refresh's count.
    ui.click("apply_rename_button");
    QCOMPARE(ui.status_label()->text(), QStringLiteral("--- 2 Files Renamed. Errors: 0 ---"));
    ui.click("preview_button");
    QCOMPARE(ui.status_label()->text(), QStringLiteral("All files OK"));
}

void NeedsFixListTest::unchecked_entries_keep_their_names() {
    const QList<QByteArray> entries{"a:b", "c?d", "bad\xFF:x"};
    FixtureFolder folder(entries);
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    QTableView* list = ui.file_list();
    for (const QString& name : {QStringLiteral("c?d"), QStringLiteral("bad\\xFF:x")}) {
        const QModelIndex index = row_of(list, name);
        QVERIFY(index.isValid());
        QVERIFY(list->model()->setData(index, Qt::Unchecked, Qt::CheckStateRole));
    }

    ui.click("apply_rename_button");

    QCOMPARE(folder.entries(), (QList<QByteArray>{"a-b", "bad\xFF:x", "c?d"}));
    QCOMPARE(ui.log_lines(), (QStringList{QStringLiteral("Renamed: a:b  →  a-b"),
                                          QStringLiteral("Left out: 2 entries"),
                                          QStringLiteral("--- 1 Files Renamed. Errors: 0 ---")}));
    // The refreshed list still leaves them out, until the boxes are checked again.
    QCOMPARE(list->model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(list->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Unchecked);
    }
    // Another folder starts with every box checked.
    FixtureFolder other({"e:f"});
    ui.type_folder(other.path_text());
    ui.click("preview_button");
    QCOMPARE(list->model()->index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(),
             Qt::Checked);
}

void NeedsFixListTest::space_toggles_every_selected_row() {
    FixtureFolder folder({"a:b", "c?d", "e*f"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QTableView* list = ui.file_list();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);  // rows 0 and 1 selected

    QTest::keyClick(list, Qt::Key_Space);
    const auto state = [&](int row) {
        return list->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    };
    QCOMPARE(state(0), Qt::Unchecked);
    QCOMPARE(state(1), Qt::Unchecked);
    QCOMPARE(state(2), Qt::Checked);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(state(0), Qt::Checked);
    QCOMPARE(state(1), Qt::Checked);
}

void NeedsFixListTest::check_all_and_uncheck_all() {
    FixtureFolder folder({"a:b", "c?d"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    auto* model = qobject_cast<NeedsFixModel*>(ui.file_list()->model());
    QVERIFY(model != nullptr);

    model->set_all_checked(false);
    ui.click("apply_rename_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"a:b", "c?d"}));
    QCOMPARE(ui.log_lines().first(), QStringLiteral("Left out: 2 entries"));

    model->set_all_checked(true);
    ui.click("apply_rename_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"a-b", "c-d"}));
    QVERIFY(!ui.log_lines().join(QLatin1Char('\n')).contains(QStringLiteral("Left out")));
}

void NeedsFixListTest::clicking_a_heading_sorts_and_a_third_click_restores_the_listing() {
    FixtureFolder folder({"b:2", "a:10", "c:1", "a:9"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    const QStringList listed = ui.rows();
    QHeaderView* header = ui.file_list()->horizontalHeader();
    QCOMPARE(header->sortIndicatorSection(), -1);

    const auto click_heading = [&](int column) {
        const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    };
    click_heading(NeedsFixModel::NeedsFix);
    // By the user's collation, numbers by their value.
    QCOMPARE(ui.rows(), (QStringList{"a:9", "a:10", "b:2", "c:1"}));
    click_heading(NeedsFixModel::NeedsFix);
    QCOMPARE(ui.rows(), (QStringList{"c:1", "b:2", "a:10", "a:9"}));
    click_heading(NeedsFixModel::NeedsFix);
    QCOMPARE(ui.rows(), listed);
}

// A large preview's rows reach the list in many pieces, each kept as it came.
void NeedsFixListTest::rows_that_came_in_pieces_read_back_whole() {
    using velmora::NeedsFixRow;
    using velmora::NeedsFixRows;
    NeedsFixModel model;
    // One piece, as a pass sends a batch of rows.
    const auto batch = [](int first, int count) {
        NeedsFixRows rows;
        for (int i = first; i < first + count; ++i) {
            const std::string name = "e:" + std::to_string(i);
            if (i == 7) {
                rows.add(NeedsFixRow::Kind::unreadable, name, {}, 0, false,
                         velmora::Why{.reason = velmora::Why::Reason::rules_failed,
                                      .name = U"normalization failed"});
            } else {
                rows.add(NeedsFixRow::Kind::entry, name, "e-" + std::to_string(i));
            }
        }
        return rows;
    };
    const auto pieces = [&](std::initializer_list<std::pair<int, int>> batches) {
        NeedsFixRows rows;
        for (const auto& [first, count] : batches) rows.append(batch(first, count));
        return rows;
    };
    model.append(pieces({{0, 3}}));
    model.append(pieces({{3, 1}, {4, 2}}));
    model.append(pieces({{6, 0}, {6, 3}}));
    model.append(NeedsFixRows());
    model.append(pieces({{9, 2}}));

    QCOMPARE(model.rowCount(), 11);
    for (int i = 0; i < 11; ++i) {
        const QString number = QString::number(i);
        const bool failed = i == 7;
        QCOMPARE(model.index(i, NeedsFixModel::NeedsFix).data().toString(),
                 (failed ? QStringLiteral("[UNREADABLE] e:") : QStringLiteral("e:")) + number);
        QCOMPARE(model.index(i, NeedsFixModel::NewName).data().toString(),
                 failed ? QString() : QStringLiteral("e-") + number);
    }
    QVERIFY(model.index(7, NeedsFixModel::Why)
                .data()
                .toString()
                .contains(QStringLiteral("normalization failed")));

    // Sorted across the pieces, by the numbers' values.
    model.sort(NeedsFixModel::NewName, Qt::DescendingOrder);
    QCOMPARE(model.index(0, NeedsFixModel::NewName).data().toString(), QStringLiteral("e-10"));
    QCOMPARE(model.index(9, NeedsFixModel::NewName).data().toString(), QStringLiteral("e-0"));
}

// A window shown wide and then made narrower keeps all three columns in
// sight; once the user has sized a column, that width stays.
void NeedsFixListTest::columns_stay_in_sight_until_the_user_sizes_them() {
    NeedsFixModel model;
    velmora::NeedsFixList list(&model);
    list.resize(1600, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const auto why_in_sight = [&] {
        const int why_at = list.columnViewportPosition(NeedsFixModel::Why);
        return why_at > 0 && why_at + 50 <= list.viewport()->width();
    };
    QVERIFY(why_in_sight());

    list.resize(600, 300);
    QTRY_VERIFY(list.viewport()->width() < 600);
    QVERIFY2(why_in_sight(), qPrintable(QString::number(list.columnViewportPosition(2))));
    QCOMPARE(list.columnWidth(NeedsFixModel::NeedsFix), list.viewport()->width() * 7 / 20);

    list.horizontalHeader()->resizeSection(NeedsFixModel::NeedsFix, 120);
    list.resize(900, 300);
    QTRY_VERIFY(list.viewport()->width() > 600);
    QCOMPARE(list.columnWidth(NeedsFixModel::NeedsFix), 120);
}

void NeedsFixListTest::a_column_widened_past_the_list_leaves_the_others_in_reach() {
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QTableView* list = ui.file_list();
    QVERIFY(!list->horizontalScrollBar()->isVisible());

    list->horizontalHeader()->resizeSection(NeedsFixModel::NeedsFix,
                                            list->viewport()->width() + 200);
    QTRY_VERIFY(list->horizontalScrollBar()->isVisible());
    QScrollBar* sideways = list->horizontalScrollBar();
    sideways->setValue(sideways->maximum());
    const int why_at = list->columnViewportPosition(NeedsFixModel::Why);
    QVERIFY2(why_at >= 0 && why_at < list->viewport()->width(),
             qPrintable(QString::number(why_at)));
}

QTEST_MAIN(NeedsFixListTest)
#include "needs_fix_list_test.moc"
