// Errors the user can find: the refreshed list says why an entry's rename
// failed, the log offers its error lines one after another, by button and by
// F8, and a refresh's own errors say the summary does not count them.
#include "tests/window/window_harness.h"
#include "window/log_words.h"
#include "window/rename_outcomes.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <cerrno>
#include <memory>

using velmora::EntryIdentity;
using velmora::FileSystem;
using velmora::Folder;
using velmora::ListingProgress;
using velmora::MountedStatus;
using velmora::OpenedFolder;
using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

namespace {

// The real file system, refusing to rename any entry whose name begins with
// "locked", as a folder the user may not write to would.
class RefusingFolder final : public Folder {
public:
    explicit RefusingFolder(std::unique_ptr<Folder> real) : real_(std::move(real)) {}

    Listing list(const ListingProgress& progress) override { return real_->list(progress); }
    int stat_entry(const std::string& name, velmora::EntryStatus& status) override {
        return real_->stat_entry(name, status);
    }
    int rename_no_replace(const std::string& from, const std::string& to) override {
        return refused(from) ? EACCES : real_->rename_no_replace(from, to);
    }
    int rename_replacing(const std::string& from, const std::string& to) override {
        return refused(from) ? EACCES : real_->rename_replacing(from, to);
    }
    int generation(const std::string& name, std::uint32_t& generation) override {
        return real_->generation(name, generation);
    }
    int identity(EntryIdentity& identity) override { return real_->identity(identity); }
    std::size_t name_max_bytes() override { return real_->name_max_bytes(); }
    int stat_entry_mount(const std::string& name, MountedStatus& status) override {
        return real_->stat_entry_mount(name, status);
    }
    int stat_folder_mount(MountedStatus& status) override {
        return real_->stat_folder_mount(status);
    }
    OpenedFolder open_subfolder(const std::string& name) override {
        return refusing(real_->open_subfolder(name));
    }
    OpenedFolder open_parent() override { return refusing(real_->open_parent()); }

    static OpenedFolder refusing(OpenedFolder opened) {
        if (opened.folder)
            opened.folder = std::make_unique<RefusingFolder>(std::move(opened.folder));
        return opened;
    }

private:
    static bool refused(const std::string& name) { return name.starts_with("locked"); }
    std::unique_ptr<Folder> real_;
};

class RefusingFileSystem final : public FileSystem {
public:
    OpenedFolder open_folder(const std::string& path) override {
        return RefusingFolder::refusing(velmora::system_file_system().open_folder(path));
    }
};

QString why_of(WindowUnderTest& ui, const QString& entry) {
    const QAbstractItemModel* model = ui.file_list()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == entry) {
            return model->index(row, 2).data().toString();
        }
    }
    return {};
}

}  // namespace

class ErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void the_refreshed_row_of_a_failed_rename_says_why();
    void the_log_offers_its_errors_by_button_and_f8();
    void errors_of_the_refresh_say_they_are_not_counted();
};

void ErrorsTest::the_refreshed_row_of_a_failed_rename_says_why() {
    FixtureFolder folder({"a:b", "locked:1", "locked?2"});
    RefusingFileSystem file_system;
    WindowUnderTest ui(file_system);
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QCOMPARE(why_of(ui, QStringLiteral("locked:1")), QStringLiteral("‘:’ replaced"));

    ui.click("apply_rename_button");

    QCOMPARE(folder.entries(), (QList<QByteArray>{"a-b", "locked:1", "locked?2"}));
    const QString why = why_of(ui, QStringLiteral("locked:1"));
    QVERIFY2(why.startsWith(QStringLiteral("Rename failed: ")), qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("Permission denied")), qPrintable(why));
    QVERIFY(why_of(ui, QStringLiteral("locked?2")).startsWith(QStringLiteral("Rename failed: ")));
    QCOMPARE(ui.log_lines().back(), QStringLiteral("--- 1 Files Renamed. Errors: 2 ---"));
    // A new preview shows the entries as they are again.
    ui.click("preview_button");
    QCOMPARE(why_of(ui, QStringLiteral("locked:1")), QStringLiteral("‘:’ replaced"));
}

void ErrorsTest::the_log_offers_its_errors_by_button_and_f8() {
    FixtureFolder folder({"a:b", "locked:1", "c:d", "locked?2"});
    RefusingFileSystem file_system;
    WindowUnderTest ui(file_system);
    QVERIFY(ui.show_and_preview(folder.path_text()));
    QPushButton* next = ui.window().findChild<QPushButton*>(QStringLiteral("next_error_button"));
    QVERIFY(next != nullptr);
    QVERIFY(next->isHidden());

    ui.click("apply_rename_button");
    QVERIFY(!next->isHidden());
    QCOMPARE(next->text().remove(QLatin1Char('&')), QStringLiteral("Next error of 2"));

    QTest::mouseClick(next, Qt::LeftButton);
    const QString first = ui.log_text()->selected_text();
    QVERIFY2(first.startsWith(QStringLiteral("ERROR: locked")), qPrintable(first));
    QVERIFY(ui.log_text()->hasFocus() || !ui.window().isActiveWindow());
    QTest::keyClick(ui.log_text(), Qt::Key_F8);
    const QString second = ui.log_text()->selected_text();
    QVERIFY2(second.startsWith(QStringLiteral("ERROR: locked")), qPrintable(second));
    QVERIFY(second != first);
    QTest::keyClick(ui.log_text(), Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(ui.log_text()->selected_text(), first);

    ui.click("clear_button");
    QVERIFY(next->isHidden());
}

void ErrorsTest::errors_of_the_refresh_say_they_are_not_counted() {
    using velmora::LogLine;
    struct Kept final : velmora::PassSink {
        void report(velmora::PassEvent event) override {
            if (auto* line = std::get_if<LogLine>(&event)) lines.push_back(*line);
        }
        std::vector<LogLine> lines;
    } kept;
    velmora::RenameOutcomes outcomes(kept);
    const velmora::Why denied{.error = EACCES, .path = U"/data/a:b"};
    outcomes.report(LogLine{.kind = LogLine::Kind::error, .name = U"a:b", .why = denied});
    outcomes.report(velmora::ListCleared{});
    outcomes.report(LogLine{.kind = LogLine::Kind::preview_error, .name = U"c:d", .why = denied});
    outcomes.report(LogLine{.kind = LogLine::Kind::renamed_summary, .count = 0, .total = 1});

    QCOMPARE(kept.lines.size(), std::size_t{3});
    QVERIFY(!kept.lines[0].not_counted);
    QVERIFY(kept.lines[1].not_counted);
    QVERIFY(!kept.lines[2].not_counted);
    QVERIFY(
        velmora::log_words(kept.lines[1]).endsWith(QStringLiteral("(not counted in the summary)")));
    QVERIFY(!velmora::log_words(kept.lines[0]).contains(QStringLiteral("not counted")));
    const velmora::RenameFailures failures = outcomes.take_failures();
    QCOMPARE(failures.size(), std::size_t{1});
    QVERIFY(failures.contains("a:b"));
}

QTEST_MAIN(ErrorsTest)
#include "errors_test.moc"
