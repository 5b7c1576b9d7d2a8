// Entries the destination will still refuse, through the real window and
// passes: their rows say why and have no check box where nothing will be
// renamed, the status line counts them in a colour of its own, and Apply
// warns of each one before its summary.
#include "tests/window/window_harness.h"
#include "window/needs_fix_model.h"
#include "window/readable_colours.h"
#include "window/status_line.h"
#include "window/top_bar.h"
#include "window/window_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <algorithm>

using velmora::NeedsFixModel;
using velmora::TopBar;
using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

namespace {

TopBar* top_bar_of(WindowUnderTest& ui) {
    return ui.window().findChild<TopBar*>(QStringLiteral("top_frame"));
}

}  // namespace

class RefusedEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(velmora::WindowSettings::file_path()); }
    void refused_rows_say_why_and_have_no_check_box_data();
    void refused_rows_say_why_and_have_no_check_box();
    void a_folder_with_only_refused_entries_is_not_all_ok();
    void only_what_it_refuses_changes_when_asked();
    void apply_warns_once_per_entry_still_refused_before_the_summary();
    void refused_status_has_a_readable_colour_of_its_own_data();
    void refused_status_has_a_readable_colour_of_its_own();
};

void RefusedEntriesTest::refused_rows_say_why_and_have_no_check_box_data() {
    QTest::addColumn<int>("destination");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("rows");  // name, new name, why, "box" or "no box"; sorted
    QTest::addColumn<QString>("status");
    const auto row = [](const char* name, const char* new_name, const char* why, bool box) {
        return QStringList{QString::fromUtf8(name), QString::fromUtf8(new_name),
                           QString::fromUtf8(why), box ? "box" : "no box"};
    };
    QTest::newRow("cleaning rules only: a device name is shown")
        << 0 << QStringList{"CON.txt", "notes.txt", "a:b"}
        << row("a:b", "a-b", "‘:’ replaced", true) +
               row("CON.txt", "", "Windows takes CON for a device", false)
        << "1 entry needs a fix; 1 that Windows will still refuse";
    QTest::newRow("Windows: the device name is fixed")
        << 1 << QStringList{"CON.txt", "notes.txt", "a:b"}
        << row("a:b", "a-b", "‘:’ replaced", true) +
               row("CON.txt", "CON_.txt", "Windows takes CON for a device: ‘_’ added", true)
        << "2 entries need a fix";
    QTest::newRow("cleaning rules only: a case clash is shown")
        << 0 << QStringList{"README", "Readme"}
        << row("Readme", "", "Windows takes it for README", false)
        << "0 entries need a fix; 1 that Windows will still refuse";
    QTest::newRow("Windows: the case clash is numbered")
        << 1 << QStringList{"README", "Readme"}
        << row("Readme", "Readme (1)", "Windows takes it for README: numbered (1)", true)
        << "1 entry needs a fix";
    QTest::newRow("OneDrive: its own files are shown, never renamed")
        << 3 << QStringList{"desktop.ini", "~$report.docx", "x"}
        << row("~$report.docx", "", "OneDrive never syncs names beginning ~$", false) +
               row("desktop.ini", "", "OneDrive never syncs desktop.ini", false)
        << "0 entries need a fix; 2 that OneDrive will still refuse";
}

// What the list shows of each entry, through the real window and passes.
void RefusedEntriesTest::refused_rows_say_why_and_have_no_check_box() {
    QFETCH(int, destination);
    QFETCH(QStringList, names);
    QFETCH(QStringList, rows);
    QFETCH(QString, status);
    QList<QByteArray> entries;
    for (const QString& name : names) entries.append(name.toUtf8());
    FixtureFolder folder(entries);
    WindowUnderTest ui;
    top_bar_of(ui)->destination_box()->setCurrentIndex(destination);
    QVERIFY(ui.show_and_preview(folder.path_text()));
    NeedsFixModel* model = ui.list_model();
    model->sort(NeedsFixModel::NeedsFix);
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex name = model->index(row, NeedsFixModel::NeedsFix);
        shown << model->index(row, NeedsFixModel::NeedsFix).data(Qt::AccessibleTextRole).toString()
              << model->index(row, NeedsFixModel::NewName).data(Qt::AccessibleTextRole).toString()
              << model->index(row, NeedsFixModel::Why).data().toString();
        const bool box = name.flags().testFlag(Qt::ItemIsUserCheckable);
        QCOMPARE(box, name.data(Qt::CheckStateRole).isValid());
        shown << (box ? "box" : "no box");
    }
    QCOMPARE(shown, rows);
    QCOMPARE(ui.status_label()->text(), status);
    const velmora::WindowColours colours = velmora::window_colours(ui.window().palette());
    const QColor expected =
        status.contains(QStringLiteral("refuse")) ? colours.refused : colours.status;
    QCOMPARE(ui.status_label()->palette().color(QPalette::WindowText), expected);
    // A refused row cannot be left out: there is nothing to leave out.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex name = model->index(row, NeedsFixModel::NeedsFix);
        if (!name.flags().testFlag(Qt::ItemIsUserCheckable)) {
            QVERIFY(!model->setData(name, Qt::Unchecked, Qt::CheckStateRole));
        }
    }
    model->set_all_checked(false);
    QCOMPARE(static_cast<int>(model->left_out().size()),
             static_cast<int>(std::count(shown.begin(), shown.end(), QStringLiteral("box"))));
}

void RefusedEntriesTest::a_folder_with_only_refused_entries_is_not_all_ok() {
    FixtureFolder folder({"nul", "lpt9.txt", "notes.txt"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QStringList rows = ui.rows();
    rows.sort();
    QCOMPARE(rows, (QStringList{"lpt9.txt", "nul"}));
    QCOMPARE(ui.status_label()->text(),
             QStringLiteral("0 entries need a fix; 2 that Windows will still refuse"));
    // With the destination chosen, both are fixed and the folder is then clean.
    top_bar_of(ui)->destination_box()->setCurrentIndex(1);
    QVERIFY(ui.wait_for_pass());
    ui.click("apply_rename_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"lpt9_.txt", "notes.txt", "nul_"}));
    QCOMPARE(ui.rows(), QStringList{"All files OK"});
    QCOMPARE(ui.status_label()->text(), QStringLiteral("--- 2 Files Renamed. Errors: 0 ---"));
}

void RefusedEntriesTest::apply_warns_once_per_entry_still_refused_before_the_summary() {
    FixtureFolder folder({"CON.txt", "a:b", "Readme", "README"});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    ui.click("apply_rename_button");
    // The cleaning rules alone rename only what they change; the rest stays, and is told.
    QCOMPARE(folder.entries(), (QList<QByteArray>{"CON.txt", "README", "Readme", "a-b"}));
    const QStringList log = ui.log_lines();
    QCOMPARE(log.back(), QStringLiteral("--- 1 Files Renamed. Errors: 0 ---"));
    QStringList warnings;
    for (const QString& line : log) {
        if (line.startsWith(QStringLiteral("WARNING: "))) warnings.append(line);
    }
    warnings.sort();
    QCOMPARE(warnings, (QStringList{"WARNING: CON.txt: Windows takes CON for a device",
                                    "WARNING: Readme: Windows takes it for README"}));
    // Every warning comes after the renames and before the summary.
    const auto first_with = [&](const char* start) {
        return std::find_if(log.begin(), log.end(), [start](const QString& line) {
            return line.startsWith(QLatin1String(start));
        });
    };
    QVERIFY(first_with("Renamed: ") < first_with("WARNING: "));
    QCOMPARE(log.end() - first_with("WARNING: "), 3);
    // The list still shows them, after the refresh.
    QStringList rows = ui.rows();
    rows.sort();
    QCOMPARE(rows, (QStringList{"CON.txt", "Readme"}));
}

void RefusedEntriesTest::refused_status_has_a_readable_colour_of_its_own_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void RefusedEntriesTest::refused_status_has_a_readable_colour_of_its_own() {
    QFETCH(bool, dark);
    QPalette palette = QApplication::palette();
    if (dark) {
        palette.setColor(QPalette::Window, QColor(0x31, 0x31, 0x31));
        palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    }
    const velmora::WindowColours colours = velmora::window_colours(palette);
    QVERIFY(velmora::contrast_ratio(colours.refused, palette.color(QPalette::Window)) >= 4.5);
    QVERIFY(colours.refused != colours.status);

    velmora::StatusLine line;
    line.follow_palette(palette);
    line.set_refused_status(
        QStringLiteral("1 entry needs a fix; 1 that Windows will still refuse"));
    QCOMPARE(line.palette().color(QPalette::WindowText), colours.refused);
    // Progress over it reads as progress does, and the amber comes back after.
    line.show_progress(QStringLiteral("Scanning… 3 entries"));
    QCOMPARE(line.palette().color(QPalette::WindowText), colours.status);
    line.show_status();
    QCOMPARE(line.palette().color(QPalette::WindowText), colours.refused);
    line.set_status(QStringLiteral("All files OK"));
    QCOMPARE(line.palette().color(QPalette::WindowText), colours.status);
}

// The choice reaches the passes: only what Windows refuses changes, and
// nothing else of the cleaning rules.
void RefusedEntriesTest::only_what_it_refuses_changes_when_asked() {
    FixtureFolder folder({"\xC2\xBD cup:.txt", "Preis 1,50 EUR.pdf"});
    WindowUnderTest ui;
    top_bar_of(ui)->destination_box()->setCurrentIndex(1);
    top_bar_of(ui)->only_refused_check()->setChecked(true);
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QCOMPARE(ui.rows(), QStringList{QString::fromUtf8("\xC2\xBD cup:.txt")});
    NeedsFixModel* model = ui.list_model();
    QCOMPARE(model->index(0, NeedsFixModel::NewName).data(Qt::AccessibleTextRole).toString(),
             QString::fromUtf8("\xC2\xBD cup-.txt"));
    QCOMPARE(model->index(0, NeedsFixModel::Why).data().toString(),
             QStringLiteral("‘:’ replaced: Windows refuses it"));
    ui.click("apply_rename_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"Preis 1,50 EUR.pdf", "\xC2\xBD cup-.txt"}));
}

QTEST_MAIN(RefusedEntriesTest)
#include "refused_entries_test.moc"
