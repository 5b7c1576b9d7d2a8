// What the window remembers between runs, and that a broken settings file
// never stops it.
#include "tests/window/window_harness.h"
#include "window/window_settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>

using velmora::WindowSettings;
using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

namespace {

void remove_settings() {
    const QString path = WindowSettings::file_path();
    if (QFileInfo(path).isDir()) {
        QDir(path).removeRecursively();
    } else {
        QFile::remove(path);
    }
}

void write_settings(const QByteArray& content) {
    remove_settings();
    QDir().mkpath(QFileInfo(WindowSettings::file_path()).path());
    QFile file(WindowSettings::file_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { remove_settings(); }
    void last_folder_size_and_divider_survive_a_restart();
    void browse_opens_at_the_folder_in_the_field_else_the_last_else_home();
    void broken_settings_start_a_clean_window_data();
    void broken_settings_start_a_clean_window();
};

void SettingsTest::last_folder_size_and_divider_survive_a_restart() {
    FixtureFolder folder({"a:b"});
    QList<int> divider;
    {
        WindowUnderTest ui;
        QVERIFY(ui.show_and_preview(folder.path_text()));
        ui.window().resize(1000, 650);
        auto* paned = ui.window().findChild<QSplitter*>(QStringLiteral("paned"));
        paned->setSizes({100, paned->height() - 100 - paned->handleWidth()});
        divider = paned->sizes();
        QVERIFY(ui.window().close());
    }
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    // The field starts empty; Browse opens at the folder last opened.
    QCOMPARE(ui.folder_field()->text(), QString());
    QCOMPARE(ui.window().chooser_start_folder(), folder.path_text());
    QCOMPARE(ui.window().size(), QSize(1000, 650));
    QCOMPARE(ui.window().findChild<QSplitter*>(QStringLiteral("paned"))->sizes(), divider);
}

void SettingsTest::browse_opens_at_the_folder_in_the_field_else_the_last_else_home() {
    FixtureFolder last({"x"});
    FixtureFolder typed({"y"});
    {
        WindowUnderTest ui;
        ui.type_folder(last.path_text());
        ui.click("preview_button");
        QVERIFY(ui.window().close());
    }
    WindowUnderTest ui;
    ui.type_folder(typed.path_text());
    QCOMPARE(ui.window().chooser_start_folder(), typed.path_text());
    ui.type_folder(typed.path_text() + QStringLiteral("/no such folder"));
    QCOMPARE(ui.window().chooser_start_folder(), last.path_text());
    remove_settings();
    WindowUnderTest fresh;
    QCOMPARE(fresh.window().chooser_start_folder(), QDir::homePath());
}

void SettingsTest::broken_settings_start_a_clean_window_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");
    QTest::newRow("bytes that are no settings")
        << QByteArray("\\x00\\xFF[[[=\\n\\x01garbage", 17) << false;
    QTest::newRow("a geometry that is no geometry")
        << QByteArray(
               "[window]\\ngeometry=@ByteArray(nonsense)\\ndivider=@ByteArray(x)\\n"
               "last_folder=@ByteArray(/no/such/folder)\\n")
        << false;
    QTest::newRow("a folder where the file should be") << QByteArray() << true;
}

void SettingsTest::broken_settings_start_a_clean_window() {
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    if (directory) {
        remove_settings();
        QVERIFY(QDir().mkpath(WindowSettings::file_path()));
    } else {
        write_settings(content);
    }
    {
        WindowUnderTest ui;
        ui.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
        QCOMPARE(ui.window().size(), QSize(900, 700));
        QCOMPARE(ui.dialogs().boxes, QList<velmora::testing::ShownBox>{});
        QCOMPARE(ui.window().chooser_start_folder(), QDir::homePath());
        // Closing does not fail either, and leaves a folder alone.
        QVERIFY(ui.window().close());
    }
    QCOMPARE(QFileInfo(WindowSettings::file_path()).isDir(), directory);
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
