// Folders dropped on the window, and folders opened by their exact bytes.
#include "names/entry_name.h"
#include "tests/window/window_harness.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using velmora::testing::FixtureFolder;
using velmora::testing::ShownBox;
using velmora::testing::WindowUnderTest;

namespace {

// Whether the window takes the drag when it enters, and then the drop.
struct DropOutcome {
    bool entered = false;
    bool dropped = false;
};

DropOutcome drag_and_drop(WindowUnderTest& ui, const QMimeData& data) {
    const QPoint where = ui.window().rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(&ui.window(), &enter);
    QDropEvent drop(QPointF(where), Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    drop.setAccepted(false);
    QApplication::sendEvent(&ui.window(), &drop);
    ui.wait_for_pass();
    return {enter.isAccepted(), drop.isAccepted()};
}

QMimeData* urls(const QList<QUrl>& list) {
    auto* data = new QMimeData;
    data->setUrls(list);
    return data;
}

}  // namespace

class DropTest : public QObject {
    Q_OBJECT

private slots:
    void dropped_folder_is_opened_and_previewed();
    void anything_else_is_refused_and_changes_nothing_data();
    void anything_else_is_refused_and_changes_nothing();
    void folder_with_bytes_that_are_not_utf8_is_renamed_in_exactly();
};

void DropTest::dropped_folder_is_opened_and_previewed() {
    FixtureFolder folder({"a:b", "clean"});
    WindowUnderTest ui;
    const std::unique_ptr<QMimeData> data(urls({QUrl::fromLocalFile(folder.path_text())}));

    const DropOutcome outcome = drag_and_drop(ui, *data);

    QVERIFY(outcome.entered);
    QVERIFY(outcome.dropped);
    QCOMPARE(ui.folder_field()->text(), folder.path_text());
    QCOMPARE(ui.rows(), QStringList{"a:b"});
    QCOMPARE(folder.entries(), (QList<QByteArray>{"a:b", "clean"}));
}

void DropTest::anything_else_is_refused_and_changes_nothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file") << "file";
    QTest::newRow("two folders") << "two";
    QTest::newRow("a web address") << "web";
    QTest::newRow("plain text") << "text";
}

void DropTest::anything_else_is_refused_and_changes_nothing() {
    QFETCH(QString, kind);
    FixtureFolder folder({"a:b", "sub/"});
    const QString path = folder.path_text();
    std::unique_ptr<QMimeData> data;
    if (kind == QStringLiteral("file")) {
        data.reset(urls({QUrl::fromLocalFile(path + QStringLiteral("/a:b"))}));
    } else if (kind == QStringLiteral("two")) {
        data.reset(urls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path + "/sub")}));
    } else if (kind == QStringLiteral("web")) {
        data.reset(urls({QUrl(QStringLiteral("https://example.org/folder/"))}));
    } else {
        data.reset(new QMimeData);
        data->setText(path);
    }
    WindowUnderTest ui;
    ui.type_folder(QStringLiteral("/typed/before"));

    const DropOutcome outcome = drag_and_drop(ui, *data);

    QVERIFY(!outcome.entered);
    QVERIFY(!outcome.dropped);
    QCOMPARE(ui.folder_field()->text(), QStringLiteral("/typed/before"));
    QCOMPARE(ui.rows(), QStringList{});
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{});
}

// Qt's chooser cannot name such a folder and nobody can type it; a drop or
// the program's argument can, and the passes must then work in it exactly.
void DropTest::folder_with_bytes_that_are_not_utf8_is_renamed_in_exactly() {
    FixtureFolder folder({"sub\xFF/", "sub\xEF\xBF\xBD/"});
    const QByteArray sub = folder.path() + "/sub\xFF";
    FixtureFolder::create_file(sub + "/a:b");
    FixtureFolder::create_file(folder.path() + "/sub\xEF\xBF\xBD/a:b");
    WindowUnderTest ui;
    const std::unique_ptr<QMimeData> data(
        urls({QUrl::fromEncoded("file://" + sub.toPercentEncoding("/"))}));

    QVERIFY(drag_and_drop(ui, *data).dropped);
    QCOMPARE(ui.folder_field()->text(), folder.path_text() + QStringLiteral("/sub\\xFF"));
    QCOMPARE(ui.rows(), QStringList{"a:b"});
    ui.click("apply_rename_button");

    QCOMPARE(FixtureFolder::entries_of(sub), QList<QByteArray>{"a-b"});
    QCOMPARE(FixtureFolder::entries_of(folder.path() + "/sub\xEF\xBF\xBD"),
             QList<QByteArray>{"a:b"});
    QCOMPARE(ui.dialogs().boxes, QList<ShownBox>{});

    // The same folder given as the program's argument would be, by its bytes.
    FixtureFolder::create_file(sub + "/c:d");
    WindowUnderTest started;
    started.window().open_folder(velmora::decode_entry_name(
        std::string_view(sub.constData(), static_cast<std::size_t>(sub.size()))));
    QVERIFY(started.wait_for_pass());
    QCOMPARE(started.rows(), QStringList{"c:d"});
    started.click("apply_rename_button");
    QCOMPARE(FixtureFolder::entries_of(sub), (QList<QByteArray>{"a-b", "c-d"}));
}

QTEST_MAIN(DropTest)
#include "drop_test.moc"
