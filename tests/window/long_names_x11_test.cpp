// Long names on a real X server: the list keeps a name's beginning and its
// extension in view, and a tooltip stays within the screen.
#include "tests/window/window_harness.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolTip>

using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

namespace {

constexpr int skipped = 77;

// A name of about 200 characters whose fault is at its very end.
const QByteArray long_name =
    QByteArray("Quarterly report of the regional office ").repeated(5) + "final?.pdf";

QWidget* shown_tooltip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
    }
    return nullptr;
}

}  // namespace

class LongNamesX11Test : public QObject {
    Q_OBJECT

private slots:
    void a_long_name_keeps_its_beginning_and_its_extension();
    void a_tooltip_stays_within_the_screen();
};

void LongNamesX11Test::a_long_name_keeps_its_beginning_and_its_extension() {
    FixtureFolder folder({long_name});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QTableView* list = ui.file_list();
    QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
    const QModelIndex cell = list->model()->index(0, 1);
    const QString text = cell.data().toString();
    const int room = list->visualRect(cell).width();
    QVERIFY2(list->fontMetrics().horizontalAdvance(text) > room, "the name fits: nothing to elide");
    const QString drawn = list->fontMetrics().elidedText(text, list->textElideMode(), room);
    QVERIFY2(drawn.contains(QChar(0x2026)), qPrintable(drawn));
    QVERIFY2(drawn.endsWith(QStringLiteral("final-.pdf")) ||
                 drawn.endsWith(QStringLiteral("final-.pdf") + QChar(0x2069)),
             qPrintable(drawn));
    QVERIFY2(drawn.contains(QStringLiteral("Quarterly")), qPrintable(drawn));
}

void LongNamesX11Test::a_tooltip_stays_within_the_screen() {
    FixtureFolder folder({long_name + long_name.left(40)});
    WindowUnderTest ui;
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QTableView* list = ui.file_list();
    const QModelIndex cell = list->model()->index(0, 0);
    const QString tooltip = cell.data(Qt::ToolTipRole).toString();
    const QRect screen = list->screen()->geometry();
    // Unwrapped, the text would run past the screen's edge.
    QVERIFY(QFontMetrics(QToolTip::font())
                .horizontalAdvance(cell.data(Qt::AccessibleDescriptionRole).toString()) >
            screen.width());
    const QPoint at = list->viewport()->mapToGlobal(list->visualRect(cell).center());
    QToolTip::showText(at, tooltip, list->viewport());
    QTRY_VERIFY(shown_tooltip() != nullptr);
    const QRect shown = shown_tooltip()->frameGeometry();
    QVERIFY2(screen.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                    .arg(shown.x())
                                                    .arg(shown.y())
                                                    .arg(shown.width())
                                                    .arg(shown.height())));
    QToolTip::hideText();
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return skipped;
    QApplication application(argc, argv);
    LongNamesX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "long_names_x11_test.moc"
