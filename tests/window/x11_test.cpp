// What needs a real X server: the window as the window manager sees it, and
// Ctrl+C in the log, which copies the display's primary selection.
#include "tests/window/window_harness.h"
#include "window/display_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

namespace {

constexpr int skipped = 77;

// Runs an X11 utility and returns its standard output.
QString run_tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The mapped top-level window of the given process, or 0.
quint64 window_of(qint64 pid) {
    static const QRegularExpression child(QStringLiteral("^\\s*(0x[0-9a-f]+) "),
                                          QRegularExpression::MultilineOption);
    const QString children = run_tool(QStringLiteral("xwininfo"), {"-root", "-children"});
    for (auto it = child.globalMatch(children); it.hasNext();) {
        const QString id = it.next().captured(1);
        const QString owner = run_tool(QStringLiteral("xprop"), {"-id", id, "_NET_WM_PID"});
        if (!owner.trimmed().endsWith(QStringLiteral("= %1").arg(pid))) {
            continue;
        }
        const QString info = run_tool(QStringLiteral("xwininfo"), {"-id", id});
        if (info.contains(QStringLiteral("Map State: IsViewable"))) {
            return id.toULongLong(nullptr, 16);
        }
    }
    return 0;
}

const QStringList sample_lines{"alpha line one", "beta line two"};

void prepare_log(WindowUnderTest& ui) {
    ui.window().show();
    // Xvfb runs no window manager, so the window is exposed but never activated.
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    for (const QString& line : sample_lines) {
        ui.window().log_message(velmora::from_qstring(line));
    }
}

void press_ctrl_c_in_log(WindowUnderTest& ui) {
    ui.log_text()->setFocus();
    QTest::keyClick(ui.log_text(), Qt::Key_C, Qt::ControlModifier);
}

// Selects with the keyboard from the start of the log, as a user would.
void select_in_log_with_keys(WindowUnderTest& ui, int characters) {
    QPlainTextEdit* log = ui.log_text();
    log->setFocus();
    log->moveCursor(QTextCursor::Start);
    for (int i = 0; i < characters; ++i) {
        QTest::keyClick(log, Qt::Key_Right, Qt::ShiftModifier);
    }
}

// Types `text` into the folder field and drags over it, as a user selects it.
void select_typed_text_in_folder_field(WindowUnderTest& ui, const QString& text) {
    QLineEdit* field = ui.folder_field();
    field->setFocus();
    QTest::keyClicks(field, text);
    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(field->width() - 2, field->height() / 2));
    QTest::mouseMove(field, QPoint(1, field->height() / 2));
    QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(1, field->height() / 2));
}

}  // namespace

class X11Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void window_manager_sees_class_title_and_size_data();
    void window_manager_sees_class_title_and_size();
    void ctrl_c_copies_text_selected_in_the_log_data();
    void ctrl_c_copies_text_selected_in_the_log();
    void ctrl_c_copies_text_selected_only_in_the_folder_field();
    void selecting_in_the_folder_field_ends_the_log_selection();
    void ctrl_c_with_nothing_selected_empties_the_clipboard();
    void ctrl_c_after_the_log_selection_ends_empties_the_clipboard();
    void middle_button_pastes_nothing_into_the_log();
    void log_shows_its_last_line_after_a_large_pass();
};

void X11Test::init() {
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
}

void X11Test::window_manager_sees_class_title_and_size_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no argument") << QStringList{};
    QTest::newRow("a folder") << QStringList{"inbox"};
    // Named like Qt's own options: still folders after "--".
    QTest::newRow("folder named -reverse") << QStringList{"--", "-reverse"};
    QTest::newRow("folder named -style") << QStringList{"--", "-style"};
}

void X11Test::window_manager_sees_class_title_and_size() {
    QFETCH(QStringList, arguments);
    QTemporaryDir folders;
    for (const char* name : {"inbox", "-reverse", "-style"}) {
        QVERIFY(QDir(folders.path()).mkdir(QLatin1String(name)));
    }
    QProcess program;
    program.setWorkingDirectory(folders.path());
    program.start(QStringLiteral(VELMORA_BINARY), arguments);
    QVERIFY(program.waitForStarted());
    // Until the window shows or the program ends, however long a busy
    // machine takes; the test's own time limit ends a program that hangs.
    quint64 window = 0;
    while (window == 0 && program.state() == QProcess::Running) {
        QTest::qWait(100);
        window = window_of(program.processId());
    }
    const QString properties =
        window == 0 ? QString()
                    : run_tool(QStringLiteral("xprop"), {"-id", QString::number(window), "WM_CLASS",
                                                         "WM_NAME", "WM_NORMAL_HINTS"});
    program.kill();
    program.waitForFinished();
    QVERIFY2(window != 0, "the program showed no window");
    QVERIFY2(
        properties.contains(QStringLiteral("WM_CLASS(STRING) = \"velmoraapp\", \"Velmoraapp\"")),
        qPrintable(properties));
    QVERIFY2(properties.contains(
                 QRegularExpression(QStringLiteral("WM_NAME\\(\\w+\\) = \"Velmora\"\n"))),
             qPrintable(properties));
    QVERIFY2(properties.contains(QStringLiteral("program specified minimum size: 900 by 600")),
             qPrintable(properties));
    QVERIFY2(properties.contains(QStringLiteral("size: 900 by 700")), qPrintable(properties));
}

void X11Test::ctrl_c_copies_text_selected_in_the_log_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Shift+C") << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void X11Test::ctrl_c_copies_text_selected_in_the_log() {
    QFETCH(int, modifiers);
    WindowUnderTest ui;
    prepare_log(ui);
    select_in_log_with_keys(ui, 5);
    QTest::keyClick(ui.log_text(), Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alpha"));
    QCOMPARE(ui.log_lines(), sample_lines);
}

void X11Test::ctrl_c_copies_text_selected_only_in_the_folder_field() {
    WindowUnderTest ui;
    prepare_log(ui);
    select_typed_text_in_folder_field(ui, QStringLiteral("/data/inbox"));
    QCOMPARE(ui.folder_field()->selectedText(), QStringLiteral("/data/inbox"));
    QVERIFY(!ui.log_text()->textCursor().hasSelection());

    press_ctrl_c_in_log(ui);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("/data/inbox"));
}

void X11Test::selecting_in_the_folder_field_ends_the_log_selection() {
    WindowUnderTest ui;
    prepare_log(ui);
    select_in_log_with_keys(ui, 5);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("alpha"));

    select_typed_text_in_folder_field(ui, QStringLiteral("/data/inbox"));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection),
                 QStringLiteral("/data/inbox"));
    // The log no longer shows "alpha" as selected, so Ctrl+C there copies
    // what is selected now.
    QTRY_VERIFY(!ui.log_text()->textCursor().hasSelection());
    press_ctrl_c_in_log(ui);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("/data/inbox"));
    QCOMPARE(ui.log_lines(), sample_lines);
}

void X11Test::ctrl_c_with_nothing_selected_empties_the_clipboard() {
    WindowUnderTest ui;
    prepare_log(ui);
    press_ctrl_c_in_log(ui);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void X11Test::ctrl_c_after_the_log_selection_ends_empties_the_clipboard() {
    WindowUnderTest ui;
    prepare_log(ui);
    select_in_log_with_keys(ui, 5);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("alpha"));
    QTest::keyClick(ui.log_text(), Qt::Key_Left);
    press_ctrl_c_in_log(ui);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void X11Test::middle_button_pastes_nothing_into_the_log() {
    WindowUnderTest ui;
    prepare_log(ui);
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"), QClipboard::Selection);
    QTest::mouseClick(ui.log_text()->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(ui.log_lines(), sample_lines);
}

// The log keeps many lines in each block, which a shown window lays out only
// when they come into view; its scroll bar must still reach the very last
// line once a pass has written thousands of them.
void X11Test::log_shows_its_last_line_after_a_large_pass() {
    QList<QByteArray> names;
    for (int i = 0; i < 40000; ++i) names.push_back("entry:" + QByteArray::number(i));
    FixtureFolder folder(names);
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");

    // The lowest line shown, once the window has laid out the last batch:
    // waited for as such, not for a time.
    QPlainTextEdit* log = ui.log_text();
    const auto lowest_line_shown = [log] {
        QString shown;
        for (int y = log->viewport()->height() - 4; y > 0 && shown.isEmpty(); y -= 4) {
            shown = velmora::testing::line_at(log, QPoint(2, y));
        }
        return shown;
    };
    QTRY_COMPARE(lowest_line_shown(), QStringLiteral("--- 40000 Files Renamed. Errors: 0 ---"));
    QCOMPARE(ui.log_lines().size(), 40001);
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return skipped;
    }
    QApplication application(argc, argv);
    X11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "x11_test.moc"
