#include "tests/window/window_harness.h"

#include "window/display_text.h"
#include "window/translations.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Each test program keeps its window settings in a folder of its own, made
// before Qt starts, so that no test reads what another one saved.
const bool own_settings_folder = [] {
    std::string folder =
        (std::filesystem::temp_directory_path() / "velmora-settings-XXXXXX").string();
    if (::mkdtemp(folder.data()) != nullptr) ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    return true;
}();

}  // namespace

namespace velmora::testing {

namespace {

// Every rename pass writes a journal: never into the home folder of whoever
// runs the tests. Set before any window exists, so every window finds it.
struct ScratchStateHome {
    QTemporaryDir folder;
    ScratchStateHome() { qputenv("XDG_STATE_HOME", folder.path().toLocal8Bit()); }
} scratch_state_home;

}  // namespace

void RecordingDialogs::show_box(Box kind, const QString& title, const QString& message) {
    const QString kinds[] = {QStringLiteral("error"), QStringLiteral("warning"),
                             QStringLiteral("information")};
    boxes.push_back({kinds[static_cast<int>(kind)], title, message});
    if (while_shown) while_shown();
}

std::u32string RecordingDialogs::choose_directory() {
    ++chooser_calls;
    return choice;
}

FixtureFolder::FixtureFolder(const QList<QByteArray>& names) {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    for (const QByteArray& name : names) {
        const QByteArray full = path() + '/' + name;
        if (name.endsWith('/')) {
            if (::mkdir(full.chopped(1).constData(), 0700) != 0) {
                throw std::runtime_error("cannot create a fixture folder");
            }
            continue;
        }
        create_file(full);
    }
}

void FixtureFolder::create_file(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (fd < 0) {
        throw std::runtime_error("cannot create a fixture file");
    }
    ::close(fd);
}

namespace {

// Removes the entries of a folder and of its sub-folders by their raw names.
void remove_content(const QByteArray& folder) {
    for (const QByteArray& name : FixtureFolder::entries_of(folder)) {
        const QByteArray full = folder + '/' + name;
        if (::unlink(full.constData()) != 0) {
            remove_content(full);
            ::rmdir(full.constData());
        }
    }
}

}  // namespace

FixtureFolder::~FixtureFolder() {
    remove_content(path());
}

QByteArray FixtureFolder::path() const {
    return QFile::encodeName(dir_.path());
}

QList<QByteArray> FixtureFolder::entries_of(const QByteArray& folder) {
    QList<QByteArray> names;
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

class SlowFolder final : public Folder {
public:
    SlowFolder(std::unique_ptr<Folder> real, int delay_ms, Gate& gate)
        : real_(std::move(real)), delay_(delay_ms), gate_(gate) {}

    Listing list(const ListingProgress& progress) override {
        wait();
        return real_->list(progress);
    }
    int stat_entry(const std::string& name, EntryStatus& status) override {
        wait();
        return real_->stat_entry(name, status);
    }
    int rename_no_replace(const std::string& from, const std::string& to) override {
        wait(Gate::Calls::renames);
        return real_->rename_no_replace(from, to);
    }
    int rename_replacing(const std::string& from, const std::string& to) override {
        wait(Gate::Calls::renames);
        return real_->rename_replacing(from, to);
    }
    int generation(const std::string& name, std::uint32_t& generation) override {
        return real_->generation(name, generation);
    }
    int identity(EntryIdentity& identity) override { return real_->identity(identity); }
    std::size_t name_max_bytes() override { return real_->name_max_bytes(); }
    int stat_entry_mount(const std::string& name, MountedStatus& status) override {
        wait();
        return real_->stat_entry_mount(name, status);
    }
    int stat_folder_mount(MountedStatus& status) override {
        return real_->stat_folder_mount(status);
    }
    // Sub-folders are as slow as the folder that holds them.
    OpenedFolder open_subfolder(const std::string& name) override {
        return slowed(real_->open_subfolder(name));
    }
    OpenedFolder open_parent() override { return slowed(real_->open_parent()); }

private:
    void wait(Gate::Calls kind = Gate::Calls::all) const {
        gate_.pass(kind);
        std::this_thread::sleep_for(delay_);
    }
    // One gate for the whole tree: a test holds the pass wherever it is.
    OpenedFolder slowed(OpenedFolder opened) const {
        if (opened.folder) {
            opened.folder = std::make_unique<SlowFolder>(std::move(opened.folder),
                                                         static_cast<int>(delay_.count()), gate_);
        }
        return opened;
    }

    std::unique_ptr<Folder> real_;
    std::chrono::milliseconds delay_;
    Gate& gate_;
};

}  // namespace

void Gate::hold_at(int call, Calls which) {
    const std::lock_guard lock(mutex_);
    hold_at_ = call;
    counted_ = which;
}

void Gate::open() {
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
    }
    opened_.notify_all();
}

bool Gate::holding() const {
    const std::lock_guard lock(mutex_);
    return holding_;
}

void Gate::pass(Calls kind) {
    std::unique_lock lock(mutex_);
    if (counted_ != Calls::all && kind != counted_) return;
    ++calls_;
    if (hold_at_ == 0 || calls_ < hold_at_) return;
    holding_ = !open_;
    opened_.wait(lock, [this] { return open_; });
    holding_ = false;
}

OpenedFolder SlowFileSystem::open_folder(const std::string& path) {
    OpenedFolder opened = system_file_system().open_folder(path);
    if (opened.folder)
        opened.folder = std::make_unique<SlowFolder>(std::move(opened.folder), delay_ms_, gate_);
    return opened;
}

OpenedFolder CountingFileSystem::open_folder(const std::string& path) {
    ++opened_;
    return system_file_system().open_folder(path);
}

void load_start_up_translations() {
    // As the program does at start-up: the user's language, English plurals.
    static const bool translated = [] {
        load_translations(*QCoreApplication::instance());
        return true;
    }();
    (void)translated;
}

WindowUnderTest::WindowUnderTest(FileSystem& file_system) {
    load_start_up_translations();
    auto dialogs = std::make_unique<RecordingDialogs>();
    dialogs_ = dialogs.get();
    window_ = std::make_unique<MainWindow>(std::move(dialogs), file_system);
}

QLineEdit* WindowUnderTest::folder_field() const {
    return window_->findChild<QLineEdit*>(QStringLiteral("directory_entry"));
}

QTableView* WindowUnderTest::file_list() const {
    return window_->findChild<QTableView*>(QStringLiteral("file_list"));
}

LogView* WindowUnderTest::log_text() const {
    return window_->findChild<LogView*>(QStringLiteral("log_text"));
}

NeedsFixModel* WindowUnderTest::list_model() const {
    return static_cast<NeedsFixModel*>(file_list()->model());
}

QLabel* WindowUnderTest::status_label() const {
    return window_->findChild<QLabel*>(QStringLiteral("status_label"));
}

QPushButton* WindowUnderTest::button(const char* object_name) const {
    return window_->findChild<QPushButton*>(QLatin1String(object_name));
}

void WindowUnderTest::click(const char* object_name) {
    QPushButton* target = button(object_name);
    if (target == nullptr) {
        throw std::runtime_error("no such button");
    }
    QTest::mouseClick(target, Qt::LeftButton);
    wait_for_pass();
}

bool wait_until(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, std::numeric_limits<int>::max());
}

bool WindowUnderTest::wait_for_pass() {
    return wait_until([this] { return !window_->pass_running(); });
}

void WindowUnderTest::type_folder(const QString& path) {
    folder_field()->clear();
    QTest::keyClicks(folder_field(), path);
}

bool WindowUnderTest::show_and_preview(const QString& path) {
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) return false;
    type_folder(path);
    click("preview_button");
    return true;
}

NeedsFixRows entry_rows(std::initializer_list<const char*> names) {
    NeedsFixRows rows;
    for (const char* name : names) rows.add(NeedsFixRow::Kind::entry, name);
    return rows;
}

QStringList WindowUnderTest::rows() const {
    QStringList shown;
    const QAbstractItemModel* model = file_list()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        shown.push_back(model->index(row, 0).data().toString());
    }
    return shown;
}

QStringList WindowUnderTest::log_lines() const {
    QStringList lines = log_text()->all_text().split(QLatin1Char('\n'));
    // Every log line ends with a line feed, so the last piece is empty.
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.pop_back();
    }
    return lines;
}

ScreenReaderListening::ScreenReaderListening(QAccessible::UpdateHandler hear) {
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (accessibility == nullptr) return;
    QAccessible::installUpdateHandler(hear);
    accessibility->setActive(true);
    active_ = QAccessible::isActive();
}

ScreenReaderListening::~ScreenReaderListening() {
    if (QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        accessibility->setActive(false);
    }
    QAccessible::installUpdateHandler(nullptr);
}

QString line_at(const LogView* log, QPoint point) {
    const LogLines& lines = log->lines();
    const qsizetype line = lines.line_at(log->position_at(point));
    return line < lines.size() ? lines.text(line) : QString();
}

}  // namespace velmora::testing
