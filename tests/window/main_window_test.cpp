// The window's layout, looks, accessibility and log as a user meets them.
#include "tests/window/window_harness.h"
#include "window/display_text.h"
#include "window/readable_colours.h"
#include "window/status_line.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTest>

#include <algorithm>

using velmora::LogTag;
using velmora::testing::entry_rows;
using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

Q_DECLARE_METATYPE(LogTag)

namespace {

// Whether a narrow and a wide letter take the same room, as in a fixed-width font.
bool is_fixed_width(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('i')) ==
           metrics.horizontalAdvance(QLatin1Char('W'));
}

QColor pixel(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void starts_with_title_size_and_empty_state();
    void has_every_named_object_data();
    void has_every_named_object();
    void shows_the_texts_of_its_controls_data();
    void shows_the_texts_of_its_controls();
    void cannot_be_made_smaller_than_900_by_600();
    void bars_keep_their_height_and_panes_share_the_rest();
    void top_bar_spacing();
    void list_has_three_centred_columns_the_last_stretching();
    void status_line_is_bold_blue_sans_serif();
    void classic_buttons_are_blue_and_lighter_under_the_pointer();
    void log_is_fixed_width_unwrapped_light_grey_without_undo();
    void long_log_line_can_be_scrolled_to();
    void log_tags_colour_whole_lines_data();
    void log_tags_colour_whole_lines();
    void log_message_adds_exactly_one_filtered_line_data();
    void log_message_adds_exactly_one_filtered_line();
    void log_message_scrolls_to_the_end();
    void controls_have_accessible_names_data();
    void controls_have_accessible_names();
    void list_and_log_have_accessible_descriptions();
    void window_fits_the_screen();
    void enter_in_the_folder_field_previews();
    void enter_and_mnemonics_press_buttons_data();
    void enter_and_mnemonics_press_buttons();
    void containers_have_names_and_the_window_is_a_frame();
};

void MainWindowTest::starts_with_title_size_and_empty_state() {
    WindowUnderTest ui;
    QCOMPARE(ui.window().objectName(), QStringLiteral("root"));
    QCOMPARE(ui.window().windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(ui.window().size(), QSize(900, 700));
    QCOMPARE(ui.folder_field()->text(), QString());
    QCOMPARE(ui.rows(), QStringList());
    QCOMPARE(ui.log_text()->all_text(), QString());
    QCOMPARE(ui.status_label()->text(), QStringLiteral("Idle"));
}

void MainWindowTest::has_every_named_object_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    const std::pair<const char*, const char*> objects[] = {
        {"top_frame", "QFrame"},
        {"status_frame", "QFrame"},
        {"paned", "QSplitter"},
        {"preview_frame", "QFrame"},
        {"log_frame", "QGroupBox"},
        {"file_list", "QTableView"},
        {"log_text", "velmora::LogView"},
        {"scrollbar1", "QScrollBar"},
        {"scrollbar2", "QScrollBar"},
        {"directory_entry", "QLineEdit"},
        {"status_label", "QLabel"},
        {"browse_button", "QPushButton"},
        {"preview_button", "QPushButton"},
        {"apply_rename_button", "QPushButton"},
        {"clear_button", "QPushButton"},
        {"copy_all_log_button", "QPushButton"},
    };
    for (const auto& [name, kind] : objects) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind);
    }
}

void MainWindowTest::has_every_named_object() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    WindowUnderTest ui;
    const QList<QWidget*> found = ui.window().findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QVERIFY(found.front()->inherits(kind.toLatin1().constData()));
}

void MainWindowTest::shows_the_texts_of_its_controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("label") << "folder_label"
                           << "Selected &folder:";
    // Each with its mnemonic, no two alike.
    QTest::newRow("browse") << "browse_button"
                            << "&Browse";
    QTest::newRow("preview") << "preview_button"
                             << "&Preview";
    QTest::newRow("apply") << "apply_rename_button"
                           << "&Apply Rename";
    QTest::newRow("clear") << "clear_button"
                           << "C&lear";
    QTest::newRow("copy") << "copy_all_log_button"
                          << "C&opy All Log";
    QTest::newRow("status") << "status_label"
                            << "Idle";
    QTest::newRow("log frame") << "log_frame"
                               << "Rename Log";
}

void MainWindowTest::shows_the_texts_of_its_controls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    WindowUnderTest ui;
    QWidget* widget = ui.window().findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        QCOMPARE(box->title(), text);
    } else {
        QFAIL("no text to compare");
    }
}

void MainWindowTest::cannot_be_made_smaller_than_900_by_600() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    QCOMPARE(ui.window().minimumSize(), QSize(900, 600));
    ui.window().resize(400, 300);
    QCOMPARE(ui.window().size(), QSize(900, 600));
}

void MainWindowTest::bars_keep_their_height_and_panes_share_the_rest() {
    WindowUnderTest ui;
    QWidget& root = ui.window();
    auto* top = root.findChild<QFrame*>(QStringLiteral("top_frame"));
    auto* bottom = root.findChild<QFrame*>(QStringLiteral("status_frame"));
    auto* paned = root.findChild<QSplitter*>(QStringLiteral("paned"));
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    root.resize(900, 600);
    QApplication::processEvents();
    const int top_height = top->height();
    const int bottom_height = bottom->height();
    const QList<int> small_panes = paned->sizes();
    QCOMPARE(bottom->geometry().bottom(), root.height() - 1);
    QCOMPARE(bottom->height(), bottom->sizeHint().height());
    QCOMPARE(top->height(), top->sizeHint().height());
    // A gap of 10 around the paned area.
    QCOMPARE(paned->geometry().top(), top->geometry().bottom() + 1 + 10);
    QCOMPARE(paned->geometry().bottom() + 1 + 10, bottom->geometry().top());
    QCOMPARE(paned->geometry().left(), 10);
    QCOMPARE(paned->geometry().right() + 1 + 10, root.width());

    root.resize(900, 800);
    QApplication::processEvents();
    QCOMPARE(top->height(), top_height);
    QCOMPARE(bottom->height(), bottom_height);
    const QList<int> large_panes = paned->sizes();
    QCOMPARE(large_panes.size(), 2);
    QVERIFY(qAbs((large_panes[0] - small_panes[0]) - (large_panes[1] - small_panes[1])) <= 1);
    QVERIFY(large_panes[0] - small_panes[0] >= 99);
}

void MainWindowTest::top_bar_spacing() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    auto* label = ui.window().findChild<QLabel*>(QStringLiteral("folder_label"));
    QLineEdit* field = ui.folder_field();
    QPushButton* browse = ui.button("browse_button");
    QCOMPARE(label->geometry().left(), 10);
    QCOMPARE(field->geometry().left() - label->geometry().right() - 1, 5);
    QCOMPARE(browse->geometry().left() - field->geometry().right() - 1, 5);
    // The field takes the room the bar leaves: 70 digits and more once the
    // window is wide enough beside the sub-folder box.
    const int width_before = field->width();
    ui.window().resize(ui.window().width() + 200, ui.window().height());
    QApplication::processEvents();
    QCOMPARE(field->width(), width_before + 200);
    QVERIFY(field->width() >= 70 * field->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    auto* subfolders = ui.window().findChild<QCheckBox*>(QStringLiteral("subfolders_check"));
    QCOMPARE(subfolders->geometry().right(), ui.window().width() - 1 - 10);
    QVERIFY(subfolders->geometry().left() > browse->geometry().right());
    ui.window().resize(900, 700);
    QApplication::processEvents();

    QPushButton* preview = ui.button("preview_button");
    QPushButton* apply = ui.button("apply_rename_button");
    QCOMPARE(preview->geometry().left(), 15);
    QCOMPARE(apply->geometry().left() - preview->geometry().right() - 1, 10);
}

void MainWindowTest::list_has_three_centred_columns_the_last_stretching() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    QTableView* list = ui.file_list();
    const QAbstractItemModel* model = list->model();
    QCOMPARE(model->columnCount(), 3);
    const QStringList headings{QStringLiteral("Filenames Requiring Sanitization"),
                               QStringLiteral("New name"), QStringLiteral("Why")};
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headings[column]);
        QCOMPARE(
            model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::Alignment(Qt::AlignCenter));
    }
    QVERIFY(!list->verticalHeader()->isVisible());
    // Rows of one fixed height: the view never measures a large folder's rows one by one.
    QCOMPARE(list->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QVERIFY(!list->showGrid());
    QVERIFY(!list->tabKeyNavigation());
    // The columns always span the list's whole width.
    const auto columns_width = [&] {
        return list->horizontalHeader()->sectionSize(0) + list->horizontalHeader()->sectionSize(1) +
               list->horizontalHeader()->sectionSize(2);
    };
    QCOMPARE(columns_width(), list->viewport()->width());
    ui.window().resize(1200, 700);
    QApplication::processEvents();
    QCOMPARE(columns_width(), list->viewport()->width());

    ui.list_model()->append(entry_rows({"My:File?.txt"}));
    QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                 Qt::AlignHorizontal_Mask,
             Qt::Alignment(Qt::AlignLeft));
    // The list's scrollbar is the one named scrollbar1, shown at its right.
    QCOMPARE(list->verticalScrollBar()->objectName(), QStringLiteral("scrollbar1"));
    QVERIFY(list->verticalScrollBar()->isVisible());
}

void MainWindowTest::status_line_is_bold_blue_sans_serif() {
    WindowUnderTest ui;
    QLabel* status = ui.status_label();
    const QFont font = status->font();
    QCOMPARE(font.pointSize(), 12);
    QVERIFY(font.bold());
    QVERIFY(!is_fixed_width(font));
    QCOMPARE(QFontInfo(font).family(),
             QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    // Blue, as dark as the window's background asks for.
    const QColor colour = status->palette().color(QPalette::WindowText);
    QCOMPARE(colour, velmora::window_colours(ui.window().palette()).status);
    QCOMPARE(colour.hslHue(), 240);
    QVERIFY(velmora::contrast_ratio(colour, ui.window().palette().color(QPalette::Window)) >= 4.5);
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    QCOMPARE(status->geometry().right(), status->parentWidget()->width() - 1 - 10);
}

void MainWindowTest::classic_buttons_are_blue_and_lighter_under_the_pointer() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    const QColor white(0xFF, 0xFF, 0xFF);
    for (const char* name : {"clear_button", "copy_all_log_button"}) {
        QPushButton* button = ui.button(name);
        const QImage idle = button->grab().toImage();
        const QColor face = idle.pixelColor(button->width() / 2, 3);
        // The buttons' own blue (#2083FD), darkened until white text on it reads at 4.5:1.
        QVERIFY(std::abs(face.hslHue() - QColor(0x20, 0x83, 0xFD).hslHue()) <= 2);
        QVERIFY(velmora::contrast_ratio(face, white) >= 4.5);
        // Its text is white: the brightest pixel of the face.
        int brightest = 0;
        for (int y = 0; y < idle.height(); ++y) {
            for (int x = 0; x < idle.width(); ++x) {
                brightest = std::max(brightest, qGray(idle.pixel(x, y)));
            }
        }
        QCOMPARE(brightest, 255);
        // Raised: the border is lighter at the top left than at the bottom right.
        QVERIFY(qGray(idle.pixel(0, 0)) > qGray(idle.pixel(idle.width() - 1, idle.height() - 1)));

        QTest::mouseMove(button);
        const QColor active = pixel(button, button->width() / 2, 3);
        QVERIFY(active.lightness() > face.lightness());
        QVERIFY(velmora::contrast_ratio(active, white) >= 4.5);
        QTest::mouseMove(ui.status_label());
        QCOMPARE(pixel(button, button->width() / 2, 3), face);
    }
}

void MainWindowTest::log_is_fixed_width_unwrapped_light_grey_without_undo() {
    WindowUnderTest ui;
    velmora::LogView* log = ui.log_text();
    QVERIFY(is_fixed_width(log->font()));
    QVERIFY(log->isEnabled());
    QCOMPARE(log->verticalScrollBar()->objectName(), QStringLiteral("scrollbar2"));
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    QCOMPARE(pixel(log->viewport(), 5, 5), QColor(0xF9, 0xF9, 0xF9));

    // A line longer than the view stays one line; no key takes a line back.
    const std::u32string long_line(400, U'w');
    ui.log_text()->log_message(long_line);
    ui.log_text()->log_message(U"two");
    QCOMPARE(log->line_rect(1).top() - log->line_rect(0).top(), log->line_rect(0).height());
    QCOMPARE(velmora::testing::line_at(log, log->line_rect(1).center()), QStringLiteral("two"));
    log->setFocus();
    QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(log, Qt::Key_Backspace);
    QCOMPARE(ui.log_lines(), (QStringList{QString(400, QLatin1Char('w')), "two"}));
}

// A line wider than the view gets a scrollbar to bring all of it into view.
void MainWindowTest::long_log_line_can_be_scrolled_to() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    velmora::LogView* log = ui.log_text();
    QVERIFY(!log->horizontalScrollBar()->isVisible());
    const std::u32string long_line(400, U'x');
    ui.log_text()->log_message(long_line);
    QCOMPARE(ui.log_lines(), QStringList{QString(400, QLatin1Char('x'))});
    QTRY_VERIFY(log->horizontalScrollBar()->isVisible());
    QScrollBar* sideways = log->horizontalScrollBar();
    QCOMPARE(sideways->value(), 0);
    sideways->setValue(sideways->maximum());
    // The line's last character is now in the view.
    QVERIFY(log->viewport()->rect().contains(log->position_rect(399).center()));
}

void MainWindowTest::log_tags_colour_whole_lines_data() {
    QTest::addColumn<LogTag>("tag");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("fixed_width");
    QTest::addColumn<int>("point_size");
    QTest::addColumn<bool>("bold");
    const int log_size = QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSize();
    const QColor black(Qt::black);
    QTest::newRow("none") << LogTag::none << black << true << log_size << false;
    // Green, red and blue, each only as dark as reading them on the log asks.
    QTest::newRow("success") << LogTag::success << QColor(0x00, 0x80, 0x00) << true << log_size
                             << false;
    QTest::newRow("error") << LogTag::error << QColor(0xE3, 0x00, 0x00) << true << log_size
                           << false;
    QTest::newRow("summary") << LogTag::summary << QColor(0x00, 0x00, 0xFF) << false << 10 << true;
    QTest::newRow("note") << LogTag::note << QColor(0x59, 0x59, 0x59) << true << log_size << false;
}

void MainWindowTest::log_tags_colour_whole_lines() {
    QFETCH(LogTag, tag);
    QFETCH(QColor, colour);
    QFETCH(bool, fixed_width);
    QFETCH(int, point_size);
    QFETCH(bool, bold);
    WindowUnderTest ui;
    velmora::LogView* log = ui.log_text();
    ui.log_text()->log_message(U"before", LogTag::error);
    ui.log_text()->log_message(U"Renamed: a:b  \u2192  a-b", tag);
    ui.log_text()->log_message(U"after", LogTag::success);

    QCOMPARE(ui.log_lines().at(1), QStringLiteral("Renamed: a:b  \u2192  a-b"));
    QCOMPARE(log->line_colour(1), colour);
    const QFont& font = log->line_font(1);
    QCOMPARE(is_fixed_width(font), fixed_width);
    QCOMPARE(font.pointSize(), point_size);
    QCOMPARE(font.bold(), bold);
}

void MainWindowTest::log_message_adds_exactly_one_filtered_line_data() {
    QTest::addColumn<QString>("message");  // UCS-4 through QString for readable rows
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Renamed: a  \u2192  b"
                           << "Renamed: a  \u2192  b";
    QTest::newRow("line feed") << "Renamed: a\nb  \u2192  ab"
                               << "Renamed: ab  \u2192  ab";
    QTest::newRow("tab") << "Renamed: ab\t.txt  \u2192  ab.txt"
                         << "Renamed: ab.txt  \u2192  ab.txt";
    QTest::newRow("carriage return") << "a\r\nb"
                                     << "ab";
    QTest::newRow("above U+FFFF") << QString::fromUtf8("x\xF0\x9F\x98\x80y") << "x\uFFFDy";
    QTest::newRow("paragraph separator") << "a\u2029b"
                                         << "a\uFFFDb";
    QTest::newRow("only controls") << "\t\n"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
}

void MainWindowTest::log_message_adds_exactly_one_filtered_line() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    WindowUnderTest ui;
    ui.log_text()->log_message(U"first");
    ui.log_text()->log_message(velmora::from_qstring(message), LogTag::success);
    ui.log_text()->log_message(U"last");
    QCOMPARE(ui.log_lines(), (QStringList{"first", shown, "last"}));
}

void MainWindowTest::log_message_scrolls_to_the_end() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    QScrollBar* scrollbar = ui.log_text()->verticalScrollBar();
    for (int line = 0; line < 200; ++line) {
        ui.log_text()->log_message(U"line");
    }
    QVERIFY(scrollbar->maximum() > 0);
    QCOMPARE(scrollbar->value(), scrollbar->maximum());

    scrollbar->setValue(0);
    ui.log_text()->log_message(U"one more", LogTag::summary);
    QCOMPARE(scrollbar->value(), scrollbar->maximum());
    // The last line sits at the bottom of the view.
    velmora::LogView* log = ui.log_text();
    const QString shown = velmora::testing::line_at(log, QPoint(2, log->viewport()->height() - 8));
    QVERIFY2(shown == QStringLiteral("one more") || shown.isEmpty(), qPrintable(shown));
}

void MainWindowTest::controls_have_accessible_names_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::newRow("browse") << "browse_button"
                            << "Browse";
    QTest::newRow("preview") << "preview_button"
                             << "Preview";
    QTest::newRow("apply") << "apply_rename_button"
                           << "Apply Rename";
    QTest::newRow("clear") << "clear_button"
                           << "Clear";
    QTest::newRow("copy") << "copy_all_log_button"
                          << "Copy All Log";
    QTest::newRow("folder field") << "directory_entry"
                                  << "Selected folder";
    QTest::newRow("list") << "file_list"
                          << "Filenames Requiring Sanitization";
    QTest::newRow("log") << "log_text"
                         << "Rename Log";
}

void MainWindowTest::controls_have_accessible_names() {
    QFETCH(QString, object);
    QFETCH(QString, name);
    WindowUnderTest ui;
    QWidget* widget = ui.window().findChild<QWidget*>(object);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void MainWindowTest::list_and_log_have_accessible_descriptions() {
    WindowUnderTest ui;
    for (QWidget* widget :
         {static_cast<QWidget*>(ui.file_list()), static_cast<QWidget*>(ui.log_text())}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        QVERIFY(!accessible->text(QAccessible::Description).isEmpty());
    }
}

// Never larger than the screen, even when the screen is smaller than the
// window's usual size (as at 200 % scale), and the button bar still fits.
void MainWindowTest::window_fits_the_screen() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    // The frame the window manager puts around the window takes room too.
    const QSize frame = ui.window().frameGeometry().size() - ui.window().size();
    const QSize room = ui.window().screen()->availableGeometry().size() - frame;
    QVERIFY(ui.window().minimumWidth() <= room.width());
    QVERIFY(ui.window().minimumHeight() <= room.height());
    QVERIFY(ui.window().width() <= room.width());
    QVERIFY(ui.window().height() <= room.height());
    QCOMPARE(ui.window().minimumSize(), QSize(900, 600).boundedTo(room));
    // A long status line, which no longer fits beside the buttons on a
    // narrow screen: the bar makes room for it below them.
    static_cast<velmora::StatusLine*>(ui.status_label())
        ->set_status(QStringLiteral("123,456 entries need a fix, and this line is long"));
    ui.window().resize(ui.window().minimumSize());
    QTRY_COMPARE(ui.window().size(), ui.window().minimumSize());
    QApplication::processEvents();
    QList<QWidget*> shown;
    for (const char* name : {"browse_button", "preview_button", "apply_rename_button",
                             "undo_button", "clear_button", "copy_all_log_button"}) {
        shown.push_back(ui.button(name));
    }
    shown.push_back(ui.status_label());
    for (QWidget* widget : shown) {
        const QRect in_window(widget->mapTo(&ui.window(), QPoint(0, 0)), widget->size());
        const QString name = widget->objectName();
        QVERIFY2(ui.window().rect().contains(in_window), qPrintable(name));
        QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name));
    }
}

void MainWindowTest::enter_in_the_folder_field_previews() {
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    ui.type_folder(folder.path_text());
    QTest::keyClick(ui.folder_field(), Qt::Key_Return);
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(ui.rows(), QStringList{"a:b"});
}

void MainWindowTest::enter_and_mnemonics_press_buttons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QChar>("mnemonic");
    QTest::newRow("preview") << "preview_button" << QChar('p');
    QTest::newRow("apply rename") << "apply_rename_button" << QChar('a');
    QTest::newRow("clear") << "clear_button" << QChar('l');
    QTest::newRow("copy all log") << "copy_all_log_button" << QChar('o');
    QTest::newRow("browse") << "browse_button" << QChar('b');
}

void MainWindowTest::enter_and_mnemonics_press_buttons() {
    QFETCH(QString, button);
    QFETCH(QChar, mnemonic);
    WindowUnderTest ui;
    ui.window().show();
    QApplication::setActiveWindow(&ui.window());
    QVERIFY(QTest::qWaitForWindowActive(&ui.window()));
    QPushButton* target = ui.button(button.toLatin1().constData());
    int presses = 0;
    QObject::connect(target, &QPushButton::clicked, [&] { ++presses; });

    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(presses, 1);
    QTest::keyClick(target, Qt::Key_Space);
    QVERIFY(ui.wait_for_pass());
    QCOMPARE(presses, 2);
    // A mnemonic presses its button as a click does, after a short animation.
    QTest::keyClick(&ui.window(), mnemonic.toLatin1(), Qt::AltModifier);
    QTRY_COMPARE(presses, 3);
    QVERIFY(ui.wait_for_pass());
}

void MainWindowTest::containers_have_names_and_the_window_is_a_frame() {
    WindowUnderTest ui;
    ui.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&ui.window()));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&ui.window());
    QCOMPARE(root->role(), QAccessible::Window);
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("Velmora"));
    // Every container a screen reader can reach has a name.
    QList<QAccessibleInterface*> pending{root};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child == nullptr || child->object() == nullptr) continue;
            if (child->childCount() > 0 && child->tableInterface() == nullptr) {
                QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                         child->object()->objectName().toLatin1().constData());
                pending.append(child);
            }
        }
    }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
