// Browse, Preview and Apply Rename through the real window, the real passes and
// small temporary folders; only the dialogs are doubles.
#include "tests/window/window_harness.h"
#include "window/display_text.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTableView>
#include <QTest>

#include <algorithm>

using velmora::testing::entry_rows;
using velmora::testing::FixtureFolder;
using velmora::testing::ShownBox;
using velmora::testing::WindowUnderTest;

namespace {

QStringList sorted(QStringList list) {
    std::sort(list.begin(), list.end());
    return list;
}

QByteArray utf8(const char16_t* text) {
    return QString::fromUtf16(text).toUtf8();
}

}  // namespace

class WindowPassesTest : public QObject {
    Q_OBJECT

private slots:
    void preview_lists_names_that_need_a_fix_data();
    void preview_lists_names_that_need_a_fix();
    void preview_of_a_folder_that_cannot_be_listed_shows_an_error_box_data();
    void preview_of_a_folder_that_cannot_be_listed_shows_an_error_box();
    void preview_with_an_empty_folder_field_keeps_the_list();
    void preview_twice_shows_the_rows_once();
    void browse_then_cancel_changes_nothing();
    void browse_then_choose_fills_the_field_and_previews();
    void rename_logs_each_outcome_and_reports_a_summary();
    void rename_of_clean_folder_logs_only_the_summary();
    void rename_without_a_folder_warns();
    void folder_text_with_a_null_byte_cannot_be_read_data();
    void folder_text_with_a_null_byte_cannot_be_read();
};

void WindowPassesTest::preview_lists_names_that_need_a_fix_data() {
    QTest::addColumn<QList<QByteArray>>("entries");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("status");
    QTest::newRow("one bad, one clean")
        << QList<QByteArray>{"notes.txt", "My:File?.txt"} << QStringList{"My:File?.txt"}
        << QStringLiteral("1 entry needs a fix");
    QTest::newRow("empty folder") << QList<QByteArray>{} << QStringList{"All files OK"}
                                  << QStringLiteral("All files OK");
    QTest::newRow("clean names only")
        << QList<QByteArray>{"notes.txt", "a b.pdf", "sub/"} << QStringList{"All files OK"}
        << QStringLiteral("All files OK");
    // Only normalized, and listed: Windows refuses ':' in it. Nothing needs a
    // fix; the status counts renames alone until it counts refusals too.
    QTest::newRow("hidden name only normalized")
        << QList<QByteArray>{".hidden:file"} << QStringList{".hidden:file"}
        << QStringLiteral("All files OK");
    QTest::newRow("hidden name with a full-width solidus")
        << QList<QByteArray>{utf8(u".a\uFF0Fb")} << QStringList{QString::fromUtf16(u".a\uFF0Fb")}
        << QStringLiteral("1 entry needs a fix");
    QTest::newRow("tab shown removed")
        << QList<QByteArray>{"ab\t.txt", "clean.txt"} << QStringList{"ab.txt"}
        << QStringLiteral("1 entry needs a fix");
    QTest::newRow("character above U+FFFF")
        << QList<QByteArray>{"smile\xF0\x9F\x98\x80?.txt"} << QStringList{"smile\uFFFD?.txt"}
        << QStringLiteral("1 entry needs a fix");
    QTest::newRow("undecodable byte")
        << QList<QByteArray>{"bad\xFF:x.txt", "bad\xFE.txt"}
        << QStringList{"bad\\xFF:x.txt", "bad\\xFE.txt"} << QStringLiteral("1 entry needs a fix");
    QTest::newRow("sub-folders too")
        << QList<QByteArray>{"a:b/", "c?d", "ok"} << QStringList{"a:b", "c?d"}
        << QStringLiteral("2 entries need a fix");
}

void WindowPassesTest::preview_lists_names_that_need_a_fix() {
    QFETCH(QList<QByteArray>, entries);
    QFETCH(QStringList, rows);
    QFETCH(QString, status);
    FixtureFolder folder(entries);
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");

    QCOMPARE(sorted(ui.rows()), sorted(rows));
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{});
    QCOMPARE(ui.log_lines(), QStringList{});
    QCOMPARE(ui.status_label()->text(), status);
    for (QByteArray& entry : entries) {
        if (entry.endsWith('/')) {
            entry.chop(1);
        }
    }
    std::sort(entries.begin(), entries.end());
    QCOMPARE(folder.entries(), entries);
}

void WindowPassesTest::preview_of_a_folder_that_cannot_be_listed_shows_an_error_box_data() {
    QTest::addColumn<QString>("relative_path");
    QTest::addColumn<QString>("error_text");
    QTest::newRow("a file") << "notes.txt"
                            << "[Errno 20] Not a directory: '%1'";
    QTest::newRow("missing folder") << "missing"
                                    << "[Errno 2] No such file or directory: '%1'";
}

void WindowPassesTest::preview_of_a_folder_that_cannot_be_listed_shows_an_error_box() {
    QFETCH(QString, relative_path);
    QFETCH(QString, error_text);
    FixtureFolder folder({"notes.txt"});
    const QString path = folder.path_text() + QLatin1Char('/') + relative_path;
    WindowUnderTest ui;
    ui.list_model()->append(entry_rows({"from before"}));
    ui.type_folder(path);
    ui.click("preview_button");

    const ShownBox expected{
        QStringLiteral("error"), QStringLiteral("Error"),
        QStringLiteral("Cannot read directory:\n%1\n\n").arg(path) + error_text.arg(path)};
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{expected});
    QCOMPARE(ui.rows(), QStringList{});
    QCOMPARE(ui.log_lines(), QStringList{});
}

void WindowPassesTest::preview_with_an_empty_folder_field_keeps_the_list() {
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    ui.type_folder(QString());
    ui.click("preview_button");
    QCOMPARE(ui.rows(), QStringList{"a:b"});
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{});
}

void WindowPassesTest::preview_twice_shows_the_rows_once() {
    FixtureFolder folder({"a:b", "c?d", "clean"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    ui.click("preview_button");
    QCOMPARE(sorted(ui.rows()), (QStringList{"a:b", "c?d"}));
}

void WindowPassesTest::browse_then_cancel_changes_nothing() {
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    ui.log_text()->log_message(U"earlier line");

    ui.click("browse_button");
    QCOMPARE(ui.dialogs().chooser_calls, 1);
    QCOMPARE(ui.folder_field()->text(), folder.path_text());
    QCOMPARE(ui.rows(), QStringList{"a:b"});
    QCOMPARE(ui.log_lines(), QStringList{"earlier line"});
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{});
}

void WindowPassesTest::browse_then_choose_fills_the_field_and_previews() {
    FixtureFolder folder({"x*", "y"});
    WindowUnderTest ui;
    ui.dialogs().choice = velmora::from_qstring(folder.path_text());
    ui.click("browse_button");
    QCOMPARE(ui.folder_field()->text(), folder.path_text());
    QCOMPARE(ui.rows(), QStringList{"x*"});
}

void WindowPassesTest::rename_logs_each_outcome_and_reports_a_summary() {
    FixtureFolder folder({"a:b", "a-b", "notes.txt", "ab\t.txt", utf8(u".a\uFF0Fb")});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");

    const QString summary = QStringLiteral("--- 2 Files Renamed. Errors: 1 ---");
    QCOMPARE(folder.entries(),
             (QList<QByteArray>{utf8(u".a\uFF0Fb"), "a-b", "a-b (1)", "ab.txt", "notes.txt"}));
    const QStringList lines = ui.log_lines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.back(), summary);
    QStringList rename_lines = lines.mid(0, 3);
    std::sort(rename_lines.begin(), rename_lines.end());
    QCOMPARE(rename_lines[0], QStringLiteral("Renamed: a:b  \u2192  a-b (1)"));
    QCOMPARE(rename_lines[1], QStringLiteral("Renamed: ab.txt  \u2192  ab.txt"));
    QVERIFY(rename_lines[2].startsWith(QString::fromUtf16(u"SANITIZE ERROR: .a\uFF0Fb (")));

    velmora::LogView* log = ui.log_text();
    for (int line = 0; line < 3; ++line) {
        const bool failed = lines[line].startsWith(QStringLiteral("SANITIZE ERROR"));
        QCOMPARE(log->line_colour(line),
                 failed ? QColor(0xE3, 0x00, 0x00) : QColor(0x00, 0x80, 0x00));
    }
    QCOMPARE(log->line_colour(3), QColor(0x00, 0x00, 0xFF));
    QVERIFY(log->line_font(3).bold());

    QCOMPARE(ui.status_label()->text(), summary);
    QCOMPARE(ui.rows(), QStringList{QString::fromUtf16(u".a\uFF0Fb")});
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{});
}

void WindowPassesTest::rename_of_clean_folder_logs_only_the_summary() {
    FixtureFolder folder({"notes.txt"});
    WindowUnderTest ui;
    ui.log_text()->log_message(U"from an earlier pass");
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");
    ui.click("apply_rename_button");
    const QString summary = QStringLiteral("--- 0 Files Renamed. Errors: 0 ---");
    QCOMPARE(ui.log_lines(), QStringList{summary});
    QCOMPARE(ui.status_label()->text(), summary);
    QCOMPARE(ui.rows(), QStringList{"All files OK"});
}

void WindowPassesTest::rename_without_a_folder_warns() {
    WindowUnderTest ui;
    ui.log_text()->log_message(U"kept");
    ui.click("apply_rename_button");
    const ShownBox expected{QStringLiteral("warning"), QStringLiteral("No folder"),
                            QStringLiteral("Please select a folder first.")};
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{expected});
    QCOMPARE(ui.log_lines(), QStringList{"kept"});
    QCOMPARE(ui.status_label()->text(), QStringLiteral("Idle"));
}

void WindowPassesTest::folder_text_with_a_null_byte_cannot_be_read_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("preview") << "preview_button";
    QTest::newRow("apply rename") << "apply_rename_button";
}

// A pasted null byte stays in the field; the system would see only the text
// before it, which names another folder.
void WindowPassesTest::folder_text_with_a_null_byte_cannot_be_read() {
    QFETCH(QString, button);
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    const QString text = folder.path_text() + QChar(0) + QStringLiteral("/more");
    ui.folder_field()->setText(text);
    QCOMPARE(ui.folder_field()->text(), text);

    ui.click(button.toLatin1().constData());

    const ShownBox expected{QStringLiteral("error"), QStringLiteral("Error"),
                            QStringLiteral("Cannot read directory:\n") + text +
                                QStringLiteral("\n\nembedded null byte")};
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{expected});
    QCOMPARE(folder.entries(), QList<QByteArray>{"a:b"});
    QCOMPARE(ui.rows(), QStringList{});
}

QTEST_MAIN(WindowPassesTest)
#include "window_passes_test.moc"
