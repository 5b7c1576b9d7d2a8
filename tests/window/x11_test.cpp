// What needs a real X server: the window as the window manager sees it, and
// Ctrl+C in the log, which copies the display's primary selection.
#include "tests/window/window_harness.h"
#include "window/display_text.h"
#include "window/readable_colours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QTranslator>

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

QByteArray utf8(const char16_t* text) {
    return QString::fromUtf16(text).toUtf8();
}

// A dark palette as dark desktop themes have it.
QPalette dark_palette() {
    // Button and window colours first: Qt works out the bevel shades from them.
    QPalette palette(QColor(0x3A, 0x3A, 0x3A), QColor(0x31, 0x31, 0x31));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::AlternateBase, QColor(0x2C, 0x2C, 0x2C));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3A));
    palette.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xE4));
    palette.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// The window as the X server shows it.
QImage grab_of(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where an area of the window, in its own coordinates, lies in a grab of it:
// the grab holds device pixels, twice as many each way at twice the scale.
QRect in_grab(const QRect& area, const QWidget& window) {
    const qreal scale = window.devicePixelRatioF();
    return QTransform::fromScale(scale, scale).mapRect(area);
}

QPoint in_grab(const QPoint& point, const QWidget& window) {
    return (QPointF(point) * window.devicePixelRatioF()).toPoint();
}

void keep_screenshot(const QImage& image, const char* name) {
    const QByteArray folder = qgetenv("VELMORA_SCREENSHOTS");
    if (!folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

// Where one line of the log is drawn in its viewport.
QRect line_band(velmora::LogView* log, int line) {
    return log->line_rect(line);
}

// The colour in an area that stands out most from its background: the text's
// own colour, where a glyph covers a whole pixel.
QColor strongest_colour(const QImage& image, const QRect& area, const QColor& background) {
    QColor strongest = background;
    double best = 1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            const double ratio = velmora::contrast_ratio(colour, background);
            if (ratio > best) {
                best = ratio;
                strongest = colour;
            }
        }
    }
    return strongest;
}

void prepare_log(WindowUnderTest& ui) {
    ui.window().show();
    // Xvfb runs no window manager, so the window is exposed but never activated.
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    for (const QString& line : sample_lines) {
        ui.log_text()->log_message(velmora::from_qstring(line));
    }
}

void press_ctrl_c_in_log(WindowUnderTest& ui) {
    ui.log_text()->setFocus();
    QTest::keyClick(ui.log_text(), Qt::Key_C, Qt::ControlModifier);
}

// Selects with the keyboard from the start of the log, as a user would.
void select_in_log_with_keys(WindowUnderTest& ui, int characters) {
    velmora::LogView* log = ui.log_text();
    log->setFocus();
    log->set_selection(0, 0);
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
    void window_lies_on_the_screen_at_twice_the_scale();
    void colours_read_well_on_a_light_and_a_dark_palette_data();
    void colours_read_well_on_a_light_and_a_dark_palette();
    void cleans_a_tree_with_sub_folders_included();
    void refused_rows_and_their_count_read_well_data();
    void refused_rows_and_their_count_read_well();
    void no_text_is_cut_in_any_language_data();
    void no_text_is_cut_in_any_language();
    void a_pass_reads_in_german();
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
    // In the screen's own pixels: at twice the scale, as much as fits.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen->devicePixelRatio();
    const QSize room = screen->availableGeometry().size() * scale;
    const auto hint = [&](const char* what, QSize size) {
        size = (QSizeF(size) * scale).toSize().boundedTo(room);
        return QStringLiteral("%1: %2 by %3")
            .arg(QLatin1String(what))
            .arg(size.width())
            .arg(size.height());
    };
    QVERIFY2(properties.contains(hint("program specified minimum size", {900, 600})),
             qPrintable(properties));
    QVERIFY2(properties.contains(hint("size", {900, 700})), qPrintable(properties));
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
    QVERIFY(!ui.log_text()->has_selection());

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
    QTRY_VERIFY(!ui.log_text()->has_selection());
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

// The log draws only the lines in view and scrolls once per batch of lines;
// its scroll bar must still reach the very last line once a pass has written
// thousands of them.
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
    velmora::LogView* log = ui.log_text();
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

// The window of a program started with QT_SCALE_FACTOR=2 lies wholly on a
// screen of 1280 x 1024: every button of its bottom bar can be reached.
void X11Test::window_lies_on_the_screen_at_twice_the_scale() {
    QTemporaryDir folders;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folders.path());
    program.start(QStringLiteral(VELMORA_BINARY), {});
    QVERIFY(program.waitForStarted());
    // Until the window shows or the program ends, however long a busy
    // machine takes; the test's own time limit ends a program that hangs.
    quint64 window = 0;
    while (window == 0 && program.state() == QProcess::Running) {
        QTest::qWait(100);
        window = window_of(program.processId());
    }
    const QString info =
        window == 0 ? QString()
                    : run_tool(QStringLiteral("xwininfo"), {"-id", QString::number(window)});
    const QString root = run_tool(QStringLiteral("xwininfo"), {"-root"});
    program.kill();
    program.waitForFinished();
    QVERIFY2(window != 0, "the program showed no window");
    const auto value = [](const QString& text, const char* field) {
        const QRegularExpression pattern(
            QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(field)));
        return pattern.match(text).captured(1).toInt();
    };
    const QRect screen(0, 0, value(root, "Width"), value(root, "Height"));
    const QRect shown(value(info, "Absolute upper-left X"), value(info, "Absolute upper-left Y"),
                      value(info, "Width"), value(info, "Height"));
    QVERIFY2(screen.contains(shown), qPrintable(info));
    // At twice the scale the usual 1800 x 1400 would not fit.
    QVERIFY(shown.width() <= screen.width() && shown.height() <= screen.height());
}

void X11Test::colours_read_well_on_a_light_and_a_dark_palette_data() {
    QTest::addColumn<bool>("set_dark");
    // Light where the desktop's palette is, as here without a theme.
    QTest::newRow("desktop's palette") << false;
    QTest::newRow("dark") << true;
}

// From a grab of the real window on the X server: the log's background and
// each kind of line, the status line, and the blue buttons' text, at 4.5:1 or
// more. With VELMORA_SCREENSHOTS set to a folder, the grabs are kept there.
void X11Test::colours_read_well_on_a_light_and_a_dark_palette() {
    QFETCH(bool, set_dark);
    const QPalette before = QApplication::palette();
    if (set_dark) QApplication::setPalette(dark_palette());
    const bool dark = QApplication::palette().color(QPalette::Base).lightness() < 128;
    FixtureFolder folder({"Invoice: March?.pdf", "notes.txt", utf8(u"\uFB01nance report .ods"),
                          utf8(u"photo \u201Cbeach\u201D.jpg"), "draft--final.docx", "Report.pdf ",
                          "report.pdf", "Budget 2024|v2.xlsx", "song\t01.mp3"});
    {
        WindowUnderTest ui;
        QVERIFY(ui.show_and_preview(folder.path_text()));
        QTableView* list = ui.file_list();
        // One entry left out, as a user would.
        list->model()->setData(list->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
        list->selectionModel()->select(list->model()->index(2, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ui.window().repaint();
        QTest::qWait(100);  // the redraw reaches the server
        const QImage previewed = grab_of(ui.window());
        ui.click("apply_rename_button");
        ui.log_text()->log_message(U"ERROR: a:b ([Errno 13] Permission denied: 'a:b' -> 'a-b')",
                                   velmora::LogTag::error);
        ui.log_text()->log_message(U"Left out: 1 entry", velmora::LogTag::note);
        ui.click("preview_button");
        QTest::qWait(100);  // the last redraw reaches the server
        const QImage shown = grab_of(ui.window());
        keep_screenshot(previewed, dark ? "window-dark-preview.png" : "window-light-preview.png");
        keep_screenshot(shown, dark ? "window-dark.png" : "window-light.png");

        velmora::LogView* log = ui.log_text();
        const QPoint log_corner = log->viewport()->mapTo(&ui.window(), QPoint(3, 3));
        const QColor background = shown.pixelColor(in_grab(log_corner, ui.window()));
        QCOMPARE(dark, background.lightness() < 128);
        const int lines = static_cast<int>(ui.log_lines().size());
        QVERIFY(lines >= 4);
        QImage lines_shown = shown;
        for (int line = 0; line < lines; ++line) {
            // A small window, as at twice the scale, shows a few lines at a
            // time: the log is scrolled to each line it does not show whole.
            if (!log->viewport()->rect().contains(line_band(log, line))) {
                log->verticalScrollBar()->setValue(line);
                ui.window().repaint();
                QTest::qWait(100);  // the redraw reaches the server
                lines_shown = grab_of(ui.window());
            }
            const QRect band = in_grab(
                line_band(log, line).translated(log->viewport()->mapTo(&ui.window(), QPoint(0, 0))),
                ui.window());
            const QColor text = strongest_colour(lines_shown, band, background);
            const double ratio = velmora::contrast_ratio(text, background);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("line %1 (%2): %3 on %4 is %5:1")
                                    .arg(line)
                                    .arg(ui.log_lines().at(line), text.name(), background.name())
                                    .arg(ratio)));
        }
        QLabel* status = ui.status_label();
        const QRect status_area =
            in_grab(QRect(status->mapTo(&ui.window(), QPoint(0, 0)), status->size()), ui.window());
        const QColor window_background = shown.pixelColor(status_area.topLeft() + QPoint(1, 1));
        QVERIFY(velmora::contrast_ratio(strongest_colour(shown, status_area, window_background),
                                        window_background) >= 4.5);
        for (const char* name : {"clear_button", "copy_all_log_button"}) {
            QPushButton* button = ui.button(name);
            const QRect face = in_grab(
                QRect(button->mapTo(&ui.window(), QPoint(4, 4)), button->size() - QSize(8, 8)),
                ui.window());
            const QColor fill = shown.pixelColor(face.topLeft() + QPoint(2, 2));
            QVERIFY2(velmora::contrast_ratio(strongest_colour(shown, face, fill), fill) >= 4.5,
                     name);
        }
    }
    QApplication::setPalette(before);
}

// The real window on the X server, «Include sub-folders» on, pressed as a
// user would: a whole tree is previewed and cleaned.
void X11Test::cleans_a_tree_with_sub_folders_included() {
    FixtureFolder folder({"Sub: Folder?/", "Sub: Folder?/inner:file.txt", "notes|draft.md"});
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    auto* subfolders = ui.window().findChild<QCheckBox*>(QStringLiteral("subfolders_check"));
    QTest::mouseClick(subfolders, Qt::LeftButton, {}, QPoint(5, subfolders->height() / 2));
    QVERIFY(subfolders->isChecked());
    ui.type_folder(folder.path_text());
    ui.click("preview_button");
    QCOMPARE(ui.rows().size(), 3);
    QVERIFY(ui.rows().contains(QStringLiteral("Sub: Folder?/inner:file.txt")));
    ui.window().repaint();
    QTest::qWait(100);  // the redraw reaches the server
    keep_screenshot(grab_of(ui.window()), "window-tree-preview.png");

    ui.click("apply_rename_button");
    QCOMPARE(folder.entries(), (QList<QByteArray>{"Sub- Folder-", "notes-draft.md"}));
    QCOMPARE(FixtureFolder::entries_of(folder.path() + "/Sub- Folder-"),
             QList<QByteArray>{"inner-file.txt"});
    QCOMPARE(ui.log_lines().back(), QStringLiteral("--- 3 Files Renamed. Errors: 0 ---"));
}

void X11Test::refused_rows_and_their_count_read_well_data() {
    QTest::addColumn<bool>("set_dark");
    QTest::newRow("desktop's palette") << false;
    QTest::newRow("dark") << true;
}

// The real window with the Destination choice, rows Windows will still
// refuse (no check box, their "Why") and the status line counting them in a
// colour of its own, readable on a light and a dark palette. With
// VELMORA_SCREENSHOTS set, the grabs are kept there.
void X11Test::refused_rows_and_their_count_read_well() {
    QFETCH(bool, set_dark);
    const QPalette before = QApplication::palette();
    if (set_dark) QApplication::setPalette(dark_palette());
    FixtureFolder folder({"Invoice: March?.pdf", "CON.txt", "README", "Readme", ".hidden:config",
                          "notes.txt", utf8(u"photo \u201Cbeach\u201D.jpg"), "aux.c"});
    {
        WindowUnderTest ui;
        QVERIFY(ui.show_and_preview(folder.path_text()));
        QTest::qWait(100);  // the last redraw reaches the server
        const QImage shown = grab_of(ui.window());
        keep_screenshot(shown, set_dark ? "window-destination-dark.png" : "window-destination.png");
        auto* choice = ui.window().findChild<QComboBox*>(QStringLiteral("destination_box"));
        QVERIFY(choice->isVisible());
        QCOMPARE(choice->currentText(), QStringLiteral("Cleaning rules only"));
        QLabel* status = ui.status_label();
        QCOMPARE(status->text(),
                 QStringLiteral("2 entries need a fix; 4 that Windows will still refuse"));
        const QRect status_area =
            in_grab(QRect(status->mapTo(&ui.window(), QPoint(0, 0)), status->size()), ui.window());
        const QColor window_background = shown.pixelColor(status_area.topLeft() + QPoint(1, 1));
        const QColor text = strongest_colour(shown, status_area, window_background);
        QVERIFY2(velmora::contrast_ratio(text, window_background) >= 4.5,
                 qPrintable(text.name() + QStringLiteral(" on ") + window_background.name()));
        // Amber, not the blue of a status that counts renames alone.
        QVERIFY2(text.red() > text.blue(), qPrintable(text.name()));
    }
    QApplication::setPalette(before);
}

void X11Test::no_text_is_cut_in_any_language_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "ru", "ja", "zh_CN"}) {
        QTest::newRow(language) << QString::fromLatin1(language);
    }
}

// At the window's smallest size, in each language, every button, the check
// box and the folder's label show their whole text.
void X11Test::no_text_is_cut_in_any_language() {
    QFETCH(QString, language);
    velmora::testing::load_start_up_translations();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/velmora_") + language));
    QCoreApplication::installTranslator(&translator);
    {
        WindowUnderTest ui;
        ui.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
        ui.window().resize(ui.window().minimumSize());
        QTRY_COMPARE(ui.window().size(), ui.window().minimumSize());
        keep_screenshot(grab_of(ui.window()),
                        qPrintable(QStringLiteral("window-%1.png").arg(language)));
        QVERIFY(ui.button("preview_button")->text() != QStringLiteral("&Preview"));
        const QList<QAbstractButton*> buttons = ui.window().findChildren<QAbstractButton*>();
        QVERIFY(buttons.size() >= 7);
        for (QAbstractButton* button : buttons) {
            if (!button->isVisible() || button->text().isEmpty()) continue;
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(button->text() + QStringLiteral(": %1 < %2")
                                                     .arg(button->width())
                                                     .arg(button->sizeHint().width())));
        }
        auto* label = ui.window().findChild<QLabel*>(QStringLiteral("folder_label"));
        QVERIFY(label->width() >= label->sizeHint().width());
    }
    QCoreApplication::removeTranslator(&translator);
}

// The real window in German, after a Preview, an Apply and another Preview:
// headings, log lines and summary as a German user reads them.
void X11Test::a_pass_reads_in_german() {
    // Installed after the start-up ones, so that German comes first.
    velmora::testing::load_start_up_translations();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/velmora_de")));
    QCoreApplication::installTranslator(&translator);
    FixtureFolder folder({"Rechnung: März?.pdf", utf8(u"\uFB01nanzen .ods"),
                          utf8(u"Foto \u201EStrand\u201C.jpg"), "Bericht.pdf ", "bericht.pdf",
                          "notizen.txt"});
    {
        WindowUnderTest ui;
        ui.window().resize(1000, 700);
        ui.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
        ui.type_folder(folder.path_text());
        ui.click("apply_rename_button");
        FixtureFolder more({"Entwurf|final.docx", "Lied\t01.mp3", "Budget 2024<v2>.xlsx"});
        ui.type_folder(more.path_text());
        ui.click("preview_button");
        QTest::qWait(100);  // the last redraw reaches the server
        keep_screenshot(grab_of(ui.window()), "window-de.png");
        const QString heading = ui.file_list()->model()->headerData(1, Qt::Horizontal).toString();
        QCOMPARE(heading, QStringLiteral("Neuer Name"));
        QCOMPARE(ui.log_lines().back(), QStringLiteral("--- 4 Dateien umbenannt. Fehler: 0 ---"));
        QVERIFY(ui.log_lines().front().startsWith(QStringLiteral("Umbenannt: ")));
    }
    QCoreApplication::removeTranslator(&translator);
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
