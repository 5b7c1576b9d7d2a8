// Where the files are going, in the window: the Destination choice, its
// folder and "Change only what it refuses", as a user and a screen reader
// meet them, remembered across a restart, and laid out so that nothing is
// cut.
#include "tests/window/window_harness.h"
#include "window/needs_fix_model.h"
#include "window/readable_colours.h"
#include "window/status_line.h"
#include "window/top_bar.h"
#include "window/window_settings.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using velmora::Destination;
using velmora::TopBar;
using velmora::WindowSettings;
using velmora::testing::CountingFileSystem;
using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

namespace {

void remove_settings() {
    QFile::remove(WindowSettings::file_path());
}

TopBar* top_bar_of(WindowUnderTest& ui) {
    return ui.window().findChild<TopBar*>(QStringLiteral("top_frame"));
}

// The mnemonic letter of a text ("C&lear" gives "l"), or empty.
QString mnemonic_of(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// The widget's top edge within the top bar.
int top_in_bar(const QWidget* widget, const TopBar* bar) {
    return widget->mapTo(bar, QPoint(0, 0)).y();
}

}  // namespace

class DestinationTest : public QObject {
    Q_OBJECT

private slots:
    void init() { remove_settings(); }
    void choice_is_labelled_for_a_screen_reader();
    void only_refused_needs_a_destination();
    void mnemonics_reach_the_new_controls();
    void no_two_controls_share_a_mnemonic_data();
    void no_two_controls_share_a_mnemonic();
    void choice_folder_and_box_survive_a_restart();
    void an_unknown_destination_in_the_settings_is_the_default();
    void changing_the_choice_previews_the_folder_shown();
    void one_row_where_it_fits_else_two_data();
    void one_row_where_it_fits_else_two();
    void refused_rows_say_why_and_have_no_check_box_data();
    void refused_rows_say_why_and_have_no_check_box();
    void a_folder_with_only_refused_entries_is_not_all_ok();
    void apply_warns_once_per_entry_still_refused_before_the_summary();
    void refused_status_has_a_readable_colour_of_its_own_data();
    void refused_status_has_a_readable_colour_of_its_own();
};

void DestinationTest::choice_is_labelled_for_a_screen_reader() {
    WindowUnderTest ui;
    TopBar* bar = top_bar_of(ui);
    QComboBox* box = bar->destination_box();
    QCOMPARE(box->objectName(), QStringLiteral("destination_box"));
    auto* label = ui.window().findChild<QLabel*>(QStringLiteral("destination_label"));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QStringLiteral("&Destination:"));
    QCOMPARE(label->buddy(), box);
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items.append(box->itemText(i));
    QCOMPARE(items, (QStringList{"Cleaning rules only", "Windows PC or drive",
                                 "USB stick or memory card (FAT32)", "OneDrive or SharePoint"}));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(bar->destination().destination, Destination::rules_only);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::ComboBox);
    // Read as "Destination: Cleaning rules only": the label, through its
    // relation to the box, then the item, which Qt makes the box's own name.
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("Cleaning rules only"));
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    QString label_name;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
        if (other->object() == label) label_name = other->text(QAccessible::Name);
    }
    QCOMPARE(label_name, QStringLiteral("Destination:"));
    box->setCurrentIndex(2);
    QCOMPARE(accessible->text(QAccessible::Value),
             QStringLiteral("USB stick or memory card (FAT32)"));

    QLineEdit* field = bar->destination_folder_field();
    QCOMPARE(field->objectName(), QStringLiteral("destination_entry"));
    QCOMPARE(field->placeholderText(), QStringLiteral("D:\\Backup\\Photos"));
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
             QStringLiteral("Destination folder"));
    QCOMPARE(ui.window().findChild<QLabel*>(QStringLiteral("destination_folder_label"))->buddy(),
             field);
    QCOMPARE(bar->only_refused_check()->text(), QStringLiteral("Change only what it &refuses"));
    QCOMPARE(
        QAccessible::queryAccessibleInterface(bar->only_refused_check())->text(QAccessible::Name),
        QStringLiteral("Change only what it refuses"));
}

void DestinationTest::only_refused_needs_a_destination() {
    WindowUnderTest ui;
    TopBar* bar = top_bar_of(ui);
    QCheckBox* only_refused = bar->only_refused_check();
    QVERIFY(!only_refused->isEnabled());
    bar->destination_box()->setCurrentIndex(1);
    QVERIFY(only_refused->isEnabled());
    only_refused->setChecked(true);
    QCOMPARE(bar->destination().destination, Destination::windows);
    QVERIFY(bar->destination().only_refused);
    // Back to the cleaning rules: the box greys out and means nothing.
    bar->destination_box()->setCurrentIndex(0);
    QVERIFY(!only_refused->isEnabled());
    QVERIFY(!bar->destination().only_refused);
    bar->destination_box()->setCurrentIndex(3);
    QCOMPARE(bar->destination().destination, Destination::onedrive);
    QVERIFY(bar->destination().only_refused);
}

void DestinationTest::mnemonics_reach_the_new_controls() {
    WindowUnderTest ui;
    TopBar* bar = top_bar_of(ui);
    ui.window().show();
    QApplication::setActiveWindow(&ui.window());
    QVERIFY(QTest::qWaitForWindowActive(&ui.window()));
    QTest::keyClick(&ui.window(), 'd', Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), bar->destination_box());
    QTest::keyClick(bar->destination_box(), Qt::Key_Down);
    QCOMPARE(bar->destination().destination, Destination::windows);
    QTest::keyClick(&ui.window(), 'e', Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), bar->destination_folder_field());
    QTest::keyClick(&ui.window(), 'r', Qt::AltModifier);
    QTRY_VERIFY(bar->only_refused_check()->isChecked());
}

void DestinationTest::no_two_controls_share_a_mnemonic_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"", "de", "es", "fr", "it", "ja", "pl", "pt_BR", "ru", "zh_CN"}) {
        QTest::newRow(*language != '\0' ? language : "en") << QString::fromLatin1(language);
    }
}

// Every label and button of the window at rest, in every language.
void DestinationTest::no_two_controls_share_a_mnemonic() {
    QFETCH(QString, language);
    velmora::testing::load_start_up_translations();
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/velmora_") + language));
        QCoreApplication::installTranslator(&translator);
    }
    {
        WindowUnderTest ui;
        QStringList texts;
        for (const QAbstractButton* button : ui.window().findChildren<QAbstractButton*>()) {
            texts.append(button->text());
        }
        for (const QLabel* label : ui.window().findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) texts.append(label->text());
        }
        QHash<QString, QString> owner;
        for (const QString& text : texts) {
            const QString letter = mnemonic_of(text);
            if (letter.isEmpty()) continue;
            QVERIFY2(!owner.contains(letter),
                     qPrintable(owner.value(letter) + QStringLiteral(" / ") + text));
            owner.insert(letter, text);
        }
        QVERIFY(owner.size() >= 10);
    }
    QCoreApplication::removeTranslator(&translator);
}

void DestinationTest::choice_folder_and_box_survive_a_restart() {
    {
        WindowUnderTest ui;
        TopBar* bar = top_bar_of(ui);
        bar->destination_box()->setCurrentIndex(2);
        bar->only_refused_check()->setChecked(true);
        bar->destination_folder_field()->setText(QStringLiteral("E:\\Fotos 2024"));
        ui.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
        QVERIFY(ui.window().close());
    }
    {
        WindowUnderTest ui;
        TopBar* bar = top_bar_of(ui);
        QCOMPARE(bar->destination_box()->currentText(),
                 QStringLiteral("USB stick or memory card (FAT32)"));
        QCOMPARE(bar->destination().destination, Destination::usb);
        QVERIFY(bar->only_refused_check()->isEnabled());
        QVERIFY(bar->destination().only_refused);
        QCOMPARE(bar->destination_folder_field()->text(), QStringLiteral("E:\\Fotos 2024"));
        // And back to the default, which is remembered as well.
        bar->destination_box()->setCurrentIndex(0);
        bar->destination_folder_field()->clear();
        ui.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
        QVERIFY(ui.window().close());
    }
    WindowUnderTest ui;
    TopBar* bar = top_bar_of(ui);
    QCOMPARE(bar->destination().destination, Destination::rules_only);
    QVERIFY(!bar->only_refused_check()->isEnabled());
    QCOMPARE(bar->destination_folder_field()->text(), QString());
}

void DestinationTest::an_unknown_destination_in_the_settings_is_the_default() {
    QDir().mkpath(QFileInfo(WindowSettings::file_path()).path());
    QFile file(WindowSettings::file_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[destination]\nfor=floppy\nonly_refused=true\nfolder=A:\\\\\n");
    file.close();
    WindowUnderTest ui;
    TopBar* bar = top_bar_of(ui);
    QCOMPARE(bar->destination_box()->currentIndex(), 0);
    QVERIFY(!bar->destination().only_refused);
    QCOMPARE(bar->destination_folder_field()->text(), QStringLiteral("A:\\"));
}

void DestinationTest::changing_the_choice_previews_the_folder_shown() {
    FixtureFolder folder({"a:b"});
    CountingFileSystem counting;
    WindowUnderTest ui(counting);
    TopBar* bar = top_bar_of(ui);
    // No folder shown yet: nothing to preview.
    bar->destination_box()->setCurrentIndex(1);
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(counting.opened(), 0);

    QVERIFY(ui.show_and_preview(folder.path_text()));
    const int after_preview = counting.opened();
    QVERIFY(after_preview > 0);
    bar->destination_box()->setCurrentIndex(2);
    QTRY_VERIFY(counting.opened() > after_preview);
    QVERIFY(ui.wait_for_pass());
    const int after_choice = counting.opened();
    bar->only_refused_check()->setChecked(true);
    QTRY_VERIFY(counting.opened() > after_choice);
    QVERIFY(ui.wait_for_pass());
    const int after_box = counting.opened();
    QTest::keyClick(bar->destination_folder_field(), Qt::Key_Return);
    QTRY_VERIFY(counting.opened() > after_box);
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(ui.rows(), QStringList{"a:b"});

    // A folder typed but not yet previewed is not what the list shows.
    FixtureFolder other({"c:d"});
    ui.type_folder(other.path_text());
    const int typed = counting.opened();
    bar->destination_box()->setCurrentIndex(0);
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(counting.opened(), typed);
    QCOMPARE(ui.rows(), QStringList{"a:b"});
}

void DestinationTest::one_row_where_it_fits_else_two_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rows");
    QTest::newRow("wide screen") << 1900 << 1;
    QTest::newRow("usual size") << 900 << 2;
}

// The top bar keeps every text whole: one row where the folder field has
// its 70 digits beside everything else, else the destination below it.
void DestinationTest::one_row_where_it_fits_else_two() {
    QFETCH(int, width);
    QFETCH(int, rows);
    WindowUnderTest ui;
    TopBar* bar = top_bar_of(ui);
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    ui.window().resize(width, 700);
    QTRY_COMPARE(ui.window().width(), width);
    QApplication::processEvents();
    const int folder_top = top_in_bar(ui.folder_field(), bar);
    const QList<QWidget*> destination{bar->destination_box(), bar->destination_folder_field(),
                                      bar->only_refused_check()};
    for (QWidget* widget : destination) {
        const bool same_row = top_in_bar(widget, bar) < folder_top + ui.folder_field()->height();
        QCOMPARE(same_row, rows == 1);
        QVERIFY(widget->isVisible());
        QVERIFY(widget->width() >= widget->minimumSizeHint().width());
        QVERIFY(bar->rect().contains(QRect(widget->mapTo(bar, QPoint(0, 0)), widget->size())));
    }
    QCOMPARE(bar->height(), bar->sizeHint().height());
    if (rows == 1) {
        QVERIFY(ui.folder_field()->width() >=
                70 * ui.folder_field()->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    }
    // The window can still be made as narrow as before.
    QCOMPARE(ui.window().minimumWidth(), 900);
}

void DestinationTest::refused_rows_say_why_and_have_no_check_box_data() {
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
void DestinationTest::refused_rows_say_why_and_have_no_check_box() {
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
    velmora::NeedsFixModel* model = ui.list_model();
    model->sort(velmora::NeedsFixModel::NeedsFix);
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex name = model->index(row, velmora::NeedsFixModel::NeedsFix);
        shown << model->index(row, velmora::NeedsFixModel::NeedsFix)
                     .data(Qt::AccessibleTextRole)
                     .toString()
              << model->index(row, velmora::NeedsFixModel::NewName)
                     .data(Qt::AccessibleTextRole)
                     .toString()
              << model->index(row, velmora::NeedsFixModel::Why).data().toString();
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
        const QModelIndex name = model->index(row, velmora::NeedsFixModel::NeedsFix);
        if (!name.flags().testFlag(Qt::ItemIsUserCheckable)) {
            QVERIFY(!model->setData(name, Qt::Unchecked, Qt::CheckStateRole));
        }
    }
    model->set_all_checked(false);
    QCOMPARE(static_cast<int>(model->left_out().size()),
             static_cast<int>(std::count(shown.begin(), shown.end(), QStringLiteral("box"))));
}

void DestinationTest::a_folder_with_only_refused_entries_is_not_all_ok() {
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

void DestinationTest::apply_warns_once_per_entry_still_refused_before_the_summary() {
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

void DestinationTest::refused_status_has_a_readable_colour_of_its_own_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void DestinationTest::refused_status_has_a_readable_colour_of_its_own() {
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

QTEST_MAIN(DestinationTest)
#include "destination_test.moc"
