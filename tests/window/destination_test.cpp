// Where the files are going, in the window: the Destination choice, its
// folder and "Change only what it refuses", as a user and a screen reader
// meet them, remembered across a restart, and laid out so that nothing is
// cut.
#include "tests/window/window_harness.h"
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
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using velmora::Destination;
using velmora::TopBar;
using velmora::WindowSettings;
using velmora::testing::CountingFileSystem;
using velmora::testing::FixtureFolder;
using velmora::testing::SlowFileSystem;
using velmora::testing::wait_until;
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
    void the_choice_is_greyed_out_while_a_pass_runs();
    void one_row_where_it_fits_else_two_data();
    void one_row_where_it_fits_else_two();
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

void DestinationTest::the_choice_is_greyed_out_while_a_pass_runs() {
    QList<QByteArray> names;
    for (int i = 0; i < 200; ++i) names.append("item:" + QByteArray::number(i));
    FixtureFolder folder(names);
    SlowFileSystem slow(1);
    WindowUnderTest ui(slow);
    TopBar* bar = top_bar_of(ui);
    bar->destination_box()->setCurrentIndex(1);
    ui.window().show();
    ui.type_folder(folder.path_text());
    // Held mid-pass until the busy look shows, however slow the machine.
    slow.gate().hold_at(50);
    QTest::mouseClick(ui.button("apply_rename_button"), Qt::LeftButton);
    QVERIFY(wait_until([&] { return !ui.folder_field()->isEnabled(); }));
    QVERIFY(!bar->destination_box()->isEnabled());
    QVERIFY(!bar->destination_folder_field()->isEnabled());
    QVERIFY(!bar->only_refused_check()->isEnabled());
    slow.gate().open();
    QVERIFY(ui.wait_for_pass());
    QVERIFY(bar->destination_box()->isEnabled());
    QVERIFY(bar->destination_folder_field()->isEnabled());
    QVERIFY(bar->only_refused_check()->isEnabled());
    // Back to the cleaning rules alone, the box stays greyed out after a pass.
    bar->destination_box()->setCurrentIndex(0);
    QVERIFY(ui.wait_for_pass());
    QVERIFY(!bar->only_refused_check()->isEnabled());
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

QTEST_MAIN(DestinationTest)
#include "destination_test.moc"
