// The real directory chooser, driven from a timer inside its own event loop:
// what it returns, and that it leaves no settings file behind.
#include "window/qt_dialogs.h"
#include "window/display_text.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Where the toolkit would put a settings file: set before Qt starts.
QTemporaryDir* configuration_home = nullptr;

QStringList files_below(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

// Runs `answer` on the chooser once it is open.
void when_chooser_opens(std::function<void(QFileDialog&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(chooser != nullptr);
        answer(*chooser);
    });
}

}  // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void cancelled_chooser_returns_nothing_and_writes_nothing();
    void chosen_folder_is_returned_and_nothing_is_written();
};

void QtDialogsTest::cancelled_chooser_returns_nothing_and_writes_nothing() {
    QWidget parent;
    velmora::QtDialogs dialogs(&parent);
    when_chooser_opens([](QFileDialog& chooser) { chooser.reject(); });
    QVERIFY(dialogs.choose_directory().empty());
    QCOMPARE(files_below(configuration_home->path()), QStringList());
}

void QtDialogsTest::chosen_folder_is_returned_and_nothing_is_written() {
    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    QWidget parent;
    velmora::QtDialogs dialogs(&parent);
    when_chooser_opens([&](QFileDialog& chooser) {
        chooser.setDirectory(chosen.path());
        static_cast<QDialog&>(chooser).accept();
    });
    QCOMPARE(velmora::to_qstring(dialogs.choose_directory()), chosen.path());
    QCOMPARE(files_below(configuration_home->path()), QStringList());
}

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    configuration_home = &home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    velmora::keep_no_toolkit_settings();
    QApplication application(argc, argv);
    QtDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_dialogs_test.moc"
