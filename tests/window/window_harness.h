#pragma once

#include "passes/pass_sink.h"
#include "window/dialogs.h"
#include "window/log_view.h"
#include "window/main_window.h"
#include "window/needs_fix_model.h"

#include <QAccessible>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace velmora::testing {

struct ShownBox {
    QString kind;  // "error", "warning" or "information"
    QString title;
    QString message;
    bool operator==(const ShownBox&) const = default;
};

// Stands in for the message boxes and the directory chooser, so no test ever
// waits on a modal dialog.
class RecordingDialogs final : public Dialogs {
public:
    void show_box(Box kind, const QString& title, const QString& message) override;
    std::u32string choose_directory() override;

    QList<ShownBox> boxes;
    // Runs while a box is shown, as a user would look at the window behind it.
    std::function<void()> while_shown;
    std::u32string choice;  // what the chooser answers; empty means Cancel
    int chooser_calls = 0;
};

// A temporary folder holding entries with the given raw byte names; a name
// ending in '/' is made a sub-folder.
class FixtureFolder {
public:
    explicit FixtureFolder(const QList<QByteArray>& names = {});
    // Removes the entries by their raw names, which QTemporaryDir cannot do
    // for names that are not valid UTF-8.
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    QByteArray path() const;
    QString path_text() const { return QString::fromUtf8(path()); }
    // The names of the folder's entries, sorted, as raw bytes.
    QList<QByteArray> entries() const { return entries_of(path()); }

    // The same for any folder, and an empty file at any path.
    static QList<QByteArray> entries_of(const QByteArray& folder);
    static void create_file(const QByteArray& path);

private:
    QTemporaryDir dir_;
};

// Where a test holds a pass that runs on the worker thread: the calls of a
// SlowFileSystem from the n-th on wait here until the test opens it, so that
// the test knows the pass is still running, and where, whatever the load.
class Gate {
public:
    enum class Calls { all, renames };
    // Calls from the n-th of `which` on (counted from 1) wait until open() is
    // called.
    void hold_at(int call, Calls which = Calls::all);
    void open();
    // Whether a call waits at the gate now.
    bool holding() const;
    // Counts one call and waits while the gate holds it.
    void pass(Calls kind);

private:
    mutable std::mutex mutex_;
    std::condition_variable opened_;
    int hold_at_ = 0;  // 0: never holds
    Calls counted_ = Calls::all;
    int calls_ = 0;
    bool open_ = false;
    bool holding_ = false;
};

// The real file system, each call of an opened folder slowed down, as on a
// network share or a FUSE drive, and passing through a gate the test controls.
class SlowFileSystem final : public FileSystem {
public:
    explicit SlowFileSystem(int milliseconds_per_call) : delay_ms_(milliseconds_per_call) {}
    OpenedFolder open_folder(const std::string& path) override;
    Gate& gate() { return gate_; }

private:
    int delay_ms_;
    Gate gate_;
};

// The real file system, counting how often a folder is opened.
class CountingFileSystem final : public FileSystem {
public:
    OpenedFolder open_folder(const std::string& path) override;
    int opened() const { return opened_.load(); }

private:
    std::atomic<int> opened_{0};
};

// Lets the event loop run until `condition` holds, however long that takes.
bool wait_until(const std::function<bool()>& condition);

// The translations the program loads at start-up, once per test program. A
// test that installs a language of its own calls it first, so that its
// language is searched before them.
void load_start_up_translations();

// The real window with the real passes and file system; only the dialogs are doubles.
class WindowUnderTest {
public:
    explicit WindowUnderTest(FileSystem& file_system = system_file_system());

    MainWindow& window() { return *window_; }
    RecordingDialogs& dialogs() { return *dialogs_; }

    QLineEdit* folder_field() const;
    QTableView* file_list() const;
    LogView* log_text() const;
    // The list's model, which the window fills from the passes' rows.
    NeedsFixModel* list_model() const;
    QLabel* status_label() const;
    QPushButton* button(const char* object_name) const;

    // Clicks a button and waits until a pass it started has ended.
    void click(const char* object_name);
    // Lets the event loop run until no pass runs, however long that takes:
    // the test's own time limit ends a pass that never does.
    bool wait_for_pass();
    void type_folder(const QString& path);
    // Shows the window, types `path` into the folder field and previews it,
    // as a user does first. False when the window never showed.
    bool show_and_preview(const QString& path);

    QStringList rows() const;
    QStringList log_lines() const;

private:
    RecordingDialogs* dialogs_;
    std::unique_ptr<MainWindow> window_;
};

// Rows of the needs-fix list for entries with these names (UTF-8).
NeedsFixRows entry_rows(std::initializer_list<const char*> names);

// The text of the line shown at a point of the log's viewport.
QString line_at(const LogView* log, QPoint point);

// Switches accessibility on, as a screen reader's bridge does, so that
// `hear` is told of every event a screen reader would be, and off again when
// it goes, for the tests after it. Not active where the platform plugin
// offers no accessibility to switch on.
class ScreenReaderListening {
public:
    explicit ScreenReaderListening(QAccessible::UpdateHandler hear);
    ~ScreenReaderListening();
    ScreenReaderListening(const ScreenReaderListening&) = delete;
    ScreenReaderListening& operator=(const ScreenReaderListening&) = delete;
    bool active() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace velmora::testing
