#include "window/main_window.h"

#include "names/entry_name.h"

#include "window/display_text.h"
#include "window/log_view.h"
#include "window/log_words.h"
#include "window/needs_fix_list.h"
#include "window/needs_fix_model.h"
#include "window/pass_runner.h"
#include "window/qt_dialogs.h"
#include "window/readable_colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <optional>

namespace velmora {

namespace {

constexpr int frame_padding = 10;
constexpr int widget_gap = 5;
constexpr int paned_gap = 10;
constexpr int folder_field_least_characters = 12;
constexpr int list_column_width = 700;

// A pass shows that it is busy only once it has run this long, so a short
// one looks as if it ran in one go; its progress is shown this often.
constexpr int busy_after_ms = 300;
constexpr int progress_every_ms = 100;
constexpr int log_shown_every_ms = 200;

// The window's size at start, and the smallest it can be made, where the
// screen has room for them.
constexpr QSize start_size{900, 700};
constexpr QSize smallest_size{900, 600};

// The desktop's default proportional family at the given size, bold.
QFont bold_sans_serif(int point_size) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(point_size);
    font.setBold(true);
    return font;
}

QPushButton* make_button(const QString& text, const char* object_name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(object_name));
    // Enter presses a focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

void add_with_gaps(QBoxLayout* layout, QWidget* widget) {
    layout->addSpacing(widget_gap);
    layout->addWidget(widget);
    layout->addSpacing(widget_gap);
}

void log_failure(LogView& log, const std::exception& failure) noexcept {
    try {
        //: A log line: a command of the window failed; %1 says why.
        const QString line =
            MainWindow::tr("ERROR: %1").arg(to_qstring(decode_entry_name(failure.what())));
        log.log_message(from_qstring(line), LogTag::error);
    } catch (...) {
        // Not even memory for the message: the command just ends.
    }
}

// Runs a command of the window so that no exception reaches Qt's event loop:
// the command stops, and a standard exception shows as one red log line.
template <typename Command>
void run_guarded(LogView& log, Command&& command) noexcept {
    try {
        command();
    } catch (const std::exception& failure) {
        log_failure(log, failure);
    } catch (...) {
        // Nothing that could be told; the command ends.
    }
}

QString progress_text(const PassRunner::Progress& progress) {
    const QLocale numbers;
    const QString done = numbers.toString(static_cast<qulonglong>(progress.done));
    const QString total = numbers.toString(static_cast<qulonglong>(progress.total));
    // A tree's size is known only at its end: its passes report no total.
    if (progress.total == 0) {
        switch (progress.stage) {
            case PassProgress::Stage::listing:
            case PassProgress::Stage::scanning:
                return MainWindow::tr("Scanning… %1 entries").arg(done);
            case PassProgress::Stage::renaming:
                return MainWindow::tr("Renaming… %1 entries").arg(done);
            case PassProgress::Stage::restoring:
                return MainWindow::tr("Restoring… %1 entries").arg(done);
        }
    }
    switch (progress.stage) {
        case PassProgress::Stage::listing:
            return MainWindow::tr("Scanning… %1 entries").arg(done);
        case PassProgress::Stage::scanning:
            return MainWindow::tr("Scanning… %1 of %2 entries").arg(done, total);
        case PassProgress::Stage::renaming:
            return MainWindow::tr("Renaming… %1 of %2").arg(done, total);
        case PassProgress::Stage::restoring:
            return MainWindow::tr("Restoring… %1 of %2").arg(done, total);
    }
    return {};
}

// The folder that a drag carries, as exact bytes: exactly one local folder.
std::optional<std::u32string> dropped_folder(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    // The encoded path keeps bytes that are not UTF-8; toLocalFile would not.
    const QByteArray path =
        QByteArray::fromPercentEncoding(urls.front().path(QUrl::FullyEncoded).toLatin1());
    struct stat status {};
    if (path.isEmpty() || ::stat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return decode_entry_name(
        std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
}

bool is_user_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// The status line as a status bar, which a screen reader reads on request
// ("read the status bar"), named by the text it shows.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

// The window is announced as a frame, as a main window is, not as a pane.
QAccessibleInterface* window_accessible(const QString& class_name, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (class_name == QLatin1String("velmora::MainWindow")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (class_name == QLatin1String("QLabel") &&
        object->objectName() == QLatin1String("status_label")) {
        return new StatusLineAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

}  // namespace

// Shows the log as it stands before a modal box or chooser lets the window redraw.
class MainWindow::LogShowingDialogs : public Dialogs {
public:
    LogShowingDialogs(MainWindow& window, Dialogs& dialogs) : window_(window), dialogs_(dialogs) {}

    void show_box(const PassBox& box) override {
        show_log();
        dialogs_.show_box(box);
        window_.box_closed();
    }
    void show_information(std::u32string_view title, std::u32string_view message) override {
        show_log();
        dialogs_.show_information(title, message);
        window_.box_closed();
    }
    std::u32string choose_directory() override {
        show_log();
        std::u32string chosen = dialogs_.choose_directory();
        window_.box_closed();
        return chosen;
    }

private:
    // Behind a box the window looks as it does between passes; the pass
    // waits for the box.
    void show_log() {
        window_.log_text_->flush_batch();
        window_.show_idle_behind_box();
    }

    MainWindow& window_;
    Dialogs& dialogs_;
};

MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs, FileSystem& file_system)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>(this)),
      pass_dialogs_(std::make_unique<LogShowingDialogs>(*this, *dialogs_)),
      file_system_(file_system),
      status_var_(tr("Idle")) {
    static const bool factory_installed = [] {
        QAccessible::installFactory(window_accessible);
        return true;
    }();
    (void)factory_installed;
    setObjectName(QStringLiteral("root"));
    setWindowTitle(QStringLiteral("Velmora"));
    resize(start_size);
    setMinimumSize(smallest_size);
    if (auto* qt_dialogs = dynamic_cast<QtDialogs*>(dialogs_.get())) {
        qt_dialogs->start_folder = [this] { return chooser_start_folder(); };
    }

    create_top_bar();
    create_status_bar();
    create_paned_area();
    create_preview_pane();
    create_log_pane();
    paned_->addWidget(log_frame_);
    paned_->setStretchFactor(1, 1);

    place_areas();
    describe_for_accessibility();
    set_tab_order();
    follow_palette();
    remember_settings();

    runner_ = std::make_unique<PassRunner>(*this, *pass_dialogs_, file_system_);
    // A pass's output goes into the log as one edit per few slices: the log is
    // laid out, scrolled and drawn a few times a second, not once per slice,
    // which would take time from the pass itself.
    runner_->before_batch = [this] {
        if (!log_text_->batch_open()) {
            log_text_->open_batch();
            log_shown_.start();
        }
    };
    runner_->after_batch = [this] {
        if (log_shown_.elapsed() >= log_shown_every_ms) log_text_->close_batch();
    };
    connect(runner_.get(), &PassRunner::finished, this, &MainWindow::end_pass);
    progress_timer_ = new QTimer(this);
    progress_timer_->setInterval(progress_every_ms);
    connect(progress_timer_, &QTimer::timeout, this, &MainWindow::show_progress);

    auto* undo_shortcut = new QShortcut(QKeySequence::Undo, this);
    connect(undo_shortcut, &QShortcut::activated, this, [this] {
        if (undo_button_->isEnabled() && !pass_running()) undo_last_rename_pass();
    });
    setAcceptDrops(true);
}

// The runner goes first: it stops a running pass while the window still stands.
MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    runner_.reset();
}

void MainWindow::create_top_bar() {
    top_frame_ = new QFrame(this);
    top_frame_->setObjectName(QStringLiteral("top_frame"));

    folder_label_ = new QLabel(tr("Selected &folder:"), top_frame_);
    folder_label_->setObjectName(QStringLiteral("folder_label"));

    directory_entry_ = new QLineEdit(top_frame_);
    directory_entry_->setObjectName(QStringLiteral("directory_entry"));
    // Room for 70 digits where the window is wide enough, growing with it,
    // and never so wide that a small screen cannot show the window.
    const QFontMetrics metrics(directory_entry_->font());
    const int frame_width =
        directory_entry_->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    directory_entry_->setMinimumWidth(
        frame_width + folder_field_least_characters * metrics.horizontalAdvance(QLatin1Char('0')));
    directory_entry_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Enter previews the folder typed in.
    connect(directory_entry_, &QLineEdit::returnPressed, this,
            [this] { preview_button_->click(); });
    // A folder dropped on the field is opened by the window, not typed in as a URL.
    directory_entry_->setAcceptDrops(false);
    folder_label_->setBuddy(directory_entry_);

    browse_button_ = make_button(tr("&Browse"), "browse_button", top_frame_);
    // A chosen folder is previewed: the Preview button stops that pass.
    connect(browse_button_, &QPushButton::clicked, this, [this] {
        run_preview([preview = preview_pass()](PassContext& context) {
            browse_directory(context, preview);
        });
    });

    subfolders_check_ = new QCheckBox(tr("Include &sub-folders"), top_frame_);
    subfolders_check_->setObjectName(QStringLiteral("subfolders_check"));
    // Rows then name entries by their path from the folder: what was left out
    // by name no longer applies.
    connect(subfolders_check_, &QCheckBox::toggled, this,
            [this] { needs_fix_model_->forget_left_out(); });

    auto* layout = new QHBoxLayout(top_frame_);
    layout->setContentsMargins(frame_padding, frame_padding, frame_padding, frame_padding);
    layout->setSpacing(0);
    layout->addWidget(folder_label_);
    add_with_gaps(layout, directory_entry_);
    layout->addWidget(browse_button_);
    layout->addSpacing(2 * widget_gap);
    layout->addWidget(subfolders_check_);
    top_frame_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MainWindow::create_status_bar() {
    status_frame_ = new QFrame(this);
    status_frame_->setObjectName(QStringLiteral("status_frame"));

    preview_button_ = make_button(tr("&Preview"), "preview_button", status_frame_);
    connect(preview_button_, &QPushButton::clicked, this, [this] { run_preview(preview_pass()); });

    apply_rename_button_ = make_button(tr("&Apply Rename"), "apply_rename_button", status_frame_);
    connect(apply_rename_button_, &QPushButton::clicked, this, [this] {
        // Once it has ended, a pass that renamed something replaces what there
        // was to undo; one that renamed nothing leaves it. Entries unchecked
        // in the list keep their names.
        run_pass(
            [this, left_out = needs_fix_model_->left_out(), tree = subfolders_check_->isChecked()](
                PassContext& context) { undoable_.rename(context, &left_out, tree); },
            apply_rename_button_, [this] { undoable_.renamed(); });
    });

    undo_button_ = make_button(tr("&Undo Rename"), "undo_button", status_frame_);
    undo_button_->setEnabled(false);
    connect(undo_button_, &QPushButton::clicked, this, &MainWindow::undo_last_rename_pass);

    clear_button_ = make_button(tr("C&lear"), "clear_button", status_frame_);
    connect(clear_button_, &QPushButton::clicked, this, &MainWindow::clear_all);

    copy_all_log_button_ = make_button(tr("C&opy All Log"), "copy_all_log_button", status_frame_);
    connect(copy_all_log_button_, &QPushButton::clicked, this, &MainWindow::copy_all_log);

    status_label_ = new QLabel(status_frame_);
    // Named before it has text: setting the text may already ask for its
    // accessible interface, which is then kept.
    status_label_->setObjectName(QStringLiteral("status_label"));
    status_label_->setText(tr("Idle"));
    status_label_->setTextFormat(Qt::PlainText);
    status_label_->setFont(bold_sans_serif(12));
    // A long status gives way before the buttons do on a narrow screen.
    status_label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* rows = new QVBoxLayout(status_frame_);
    rows->setContentsMargins(frame_padding, frame_padding, frame_padding, frame_padding);
    rows->setSpacing(2 * widget_gap);
    arrange_bottom_bar(std::numeric_limits<int>::max());
    // The bottom bar keeps its height; only the paned area shrinks.
    status_frame_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void MainWindow::arrange_bottom_bar(int width) {
    if (status_label_ == nullptr) return;  // not built yet
    const std::array<QPushButton*, 5> buttons = {preview_button_, apply_rename_button_,
                                                 undo_button_, clear_button_, copy_all_log_button_};
    const auto row_width = [](auto first, auto last) {
        int sum = 2 * frame_padding;
        for (auto it = first; it != last; ++it) sum += (*it)->sizeHint().width() + 2 * widget_gap;
        return sum;
    };
    const int all_buttons = row_width(buttons.begin(), buttons.end());
    // One row as long as everything fits; then the status line goes below
    // the buttons; then the buttons take two rows. Nothing is cut, at any
    // scale and in any language.
    int rows_wanted = 3;
    if (width >= all_buttons + status_label_->sizeHint().width()) {
        rows_wanted = 1;
    } else if (width >= all_buttons) {
        rows_wanted = 2;
    }
    if (rows_wanted == bottom_bar_rows_) return;
    bottom_bar_rows_ = rows_wanted;

    auto* rows = static_cast<QVBoxLayout*>(status_frame_->layout());
    while (QLayoutItem* row = rows->takeAt(0)) {
        if (QLayout* inner = row->layout()) {
            while (QLayoutItem* item = inner->takeAt(0)) delete item;  // not the widget
        }
        delete row;
    }
    const auto new_row = [rows] {
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        rows->addLayout(row);
        return row;
    };
    QHBoxLayout* row = new_row();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Clear and Copy All Log, the log's own buttons, go on together.
        if (rows_wanted == 3 && i == 3) {
            row->addStretch(1);
            row = new_row();
        }
        add_with_gaps(row, buttons[i]);
    }
    if (rows_wanted > 1) {
        row->addStretch(1);
        row = new_row();
    }
    // The status line takes the rest of its row, its text at the right end.
    row->addWidget(status_label_, 1);
    // A taller bar needs a taller window, which the screen bounds as ever.
    if (isVisible()) fit_to_screen();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange_bottom_bar(event->size().width());
}

void MainWindow::create_paned_area() {
    paned_ = new QSplitter(Qt::Vertical, this);
    paned_->setObjectName(QStringLiteral("paned"));
    paned_->installEventFilter(this);
}

void MainWindow::create_preview_pane() {
    preview_frame_ = new QFrame(paned_);
    preview_frame_->setObjectName(QStringLiteral("preview_frame"));

    needs_fix_model_ = new NeedsFixModel(this);
    file_list_ = new NeedsFixList(needs_fix_model_, preview_frame_);
    file_list_->setObjectName(QStringLiteral("file_list"));
    // The columns share the list's width; a column the user widens past it
    // leaves the others within reach of a scroll bar.
    file_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    scrollbar1_ = new QScrollBar(Qt::Vertical, preview_frame_);
    scrollbar1_->setObjectName(QStringLiteral("scrollbar1"));
    file_list_->setVerticalScrollBar(scrollbar1_);
    file_list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QHBoxLayout(preview_frame_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(file_list_);

    paned_->addWidget(preview_frame_);
    paned_->setStretchFactor(0, 1);
}

void MainWindow::create_log_pane() {
    log_frame_ = new QGroupBox(tr("Rename Log"), paned_);
    log_frame_->setObjectName(QStringLiteral("log_frame"));

    log_text_ = new LogView(log_frame_);
    log_text_->setObjectName(QStringLiteral("log_text"));

    scrollbar2_ = new QScrollBar(Qt::Vertical, log_frame_);
    scrollbar2_->setObjectName(QStringLiteral("scrollbar2"));
    log_text_->setVerticalScrollBar(scrollbar2_);
    log_text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QHBoxLayout(log_frame_);
    layout->addWidget(log_text_);
}

void MainWindow::place_areas() {
    auto* paned_box = new QVBoxLayout;
    paned_box->setContentsMargins(paned_gap, paned_gap, paned_gap, paned_gap);
    paned_box->addWidget(paned_);

    auto* root_layout = new QVBoxLayout(this);
    root_layout->setContentsMargins(0, 0, 0, 0);
    root_layout->setSpacing(0);
    root_layout->addWidget(top_frame_);
    root_layout->addLayout(paned_box, 1);
    root_layout->addWidget(status_frame_);
}

void MainWindow::describe_for_accessibility() {
    // Every container a screen reader meets has a name.
    top_frame_->setAccessibleName(tr("Folder"));
    status_frame_->setAccessibleName(tr("Actions and status"));
    paned_->setAccessibleName(tr("Entries and log"));
    preview_frame_->setAccessibleName(tr("Entries that need a fix"));
    log_frame_->setAccessibleName(tr("Rename Log"));
    // The boxes Qt keeps the list's and the log's scrollbars in.
    for (QWidget* box : findChildren<QWidget*>(QStringLiteral("qt_scrollarea_hcontainer"))) {
        box->setAccessibleName(tr("Horizontal scrolling"));
    }
    for (QWidget* box : findChildren<QWidget*>(QStringLiteral("qt_scrollarea_vcontainer"))) {
        box->setAccessibleName(tr("Vertical scrolling"));
    }
    directory_entry_->setAccessibleName(tr("Selected folder"));
    directory_entry_->setAccessibleDescription(
        tr("Path of the folder whose entry names are checked and renamed"));
    browse_button_->setAccessibleName(tr("Browse"));
    subfolders_check_->setAccessibleName(tr("Include sub-folders"));
    subfolders_check_->setAccessibleDescription(
        tr("Also list and rename the entries of every folder below the selected one"));
    preview_button_->setAccessibleName(tr("Preview"));
    apply_rename_button_->setAccessibleName(tr("Apply Rename"));
    undo_button_->setAccessibleName(tr("Undo Rename"));
    undo_button_->setAccessibleDescription(
        tr("Renames back what the last rename pass renamed, in its folder"));
    clear_button_->setAccessibleName(tr("Clear"));
    copy_all_log_button_->setAccessibleName(tr("Copy All Log"));
    file_list_->setAccessibleName(tr("Filenames Requiring Sanitization"));
    file_list_->setAccessibleDescription(
        tr("Entries of the selected folder whose names need a fix"));
    log_text_->setAccessibleName(tr("Rename Log"));
    log_text_->setAccessibleDescription(
        tr("One line per renamed entry or error, then a summary; read-only"));
    // The status line is read by its text, which changes as passes run.
    status_label_->setAccessibleDescription(tr("Status"));
}

void MainWindow::set_tab_order() {
    QWidget::setTabOrder(directory_entry_, browse_button_);
    QWidget::setTabOrder(browse_button_, subfolders_check_);
    QWidget::setTabOrder(subfolders_check_, preview_button_);
    QWidget::setTabOrder(preview_button_, apply_rename_button_);
    QWidget::setTabOrder(apply_rename_button_, undo_button_);
    QWidget::setTabOrder(undo_button_, clear_button_);
    QWidget::setTabOrder(clear_button_, copy_all_log_button_);
    QWidget::setTabOrder(copy_all_log_button_, file_list_);
    QWidget::setTabOrder(file_list_, log_text_);
}

std::u32string MainWindow::directory_text() const {
    const QString shown = directory_entry_->text();
    if (shown == to_qstring(directory_var_)) {
        return directory_var_;
    }
    return from_qstring(shown);
}

void MainWindow::set_directory_text(std::u32string_view text) {
    directory_var_ = text;
    directory_entry_->setText(to_qstring(text));
}

void MainWindow::clear_list() {
    needs_fix_model_->clear();
}

void MainWindow::append_rows(NeedsFixRows rows) {
    needs_fix_model_->append(std::move(rows));
}

void MainWindow::show_needing_fix(std::size_t count) {
    if (count == 0) {
        set_status(from_qstring(tr("All files OK")));
        return;
    }
    //: The status line after a preview; %Ln is the number in the user's locale.
    set_status(from_qstring(tr("%Ln entries need a fix", "", static_cast<int>(count))));
}

void MainWindow::append_shown_rows(NeedsFixRows&& rows) {
    needs_fix_model_->append(std::move(rows));
}

void MainWindow::append_shown_log_lines(const QString& lines, LogTag tag) {
    try {
        log_text_->append_lines(lines, tag);
    } catch (...) {
        log_message(U"\uFFFD");  // out of memory: the lines are lost, not the window
    }
}

void MainWindow::clear_log() {
    log_text_->clear_log();
}

void MainWindow::log_message(std::u32string_view message, LogTag tag) {
    log_text_->log_message(message, tag);
}

void MainWindow::log_line(const LogLine& line) {
    try {
        log_text_->append_lines(log_words(line) + QLatin1Char('\n'), line.tag());
    } catch (...) {
        log_message(U"\uFFFD");  // out of memory: the line is lost, not the window
    }
}

void MainWindow::set_status_line(const LogLine& line) {
    set_status(from_qstring(log_words(line)));
}

void MainWindow::set_status(std::u32string_view text) {
    status_var_ = to_qstring(text);
    // While a pass shows its progress, the status shows once it has ended.
    if (!busy_shown_) show_status_text(status_var_);
}

void MainWindow::show_status_text(const QString& text) {
    status_label_->setText(text);
    // A longer text may no longer fit beside the buttons.
    arrange_bottom_bar(width());
}

bool MainWindow::pass_running() const {
    return runner_ && runner_->running();
}

void MainWindow::open_folder(std::u32string_view folder) {
    if (pass_running()) return;
    set_directory_text(folder);
    run_preview(preview_pass());
}

void MainWindow::run_preview(std::function<void(PassContext&)> preview) {
    // Opening a folder offers the undo of the last pass in it, even from an
    // earlier run.
    run_pass(
        [this, preview = std::move(preview)](PassContext& context) {
            preview(context);
            undoable_.look_up(context);
        },
        preview_button_, [this] { undoable_.looked_up(); });
}

std::function<void(PassContext&)> MainWindow::preview_pass() const {
    if (subfolders_check_->isChecked()) return [](PassContext& context) { preview_tree(context); };
    return [](PassContext& context) { preview_files(context); };
}

void MainWindow::run_pass(std::function<void(PassContext&)> pass, QPushButton* button,
                          std::function<void()> when_ended) {
    if (runner_->running()) {
        if (button == stop_button_) runner_->request_stop();
        return;
    }
    // Entries left out of a folder's renames stay left out only in that folder.
    if (directory_text() != listed_folder_) {
        needs_fix_model_->forget_left_out();
        listed_folder_ = directory_text();
    }
    stop_button_ = button;
    when_ended_ = std::move(when_ended);
    busy_shown_ = false;
    pass_clock_.start();
    qApp->installEventFilter(this);
    progress_timer_->start();
    needs_fix_model_->pass_started();
    runner_->start(std::move(pass));
}

void MainWindow::show_progress() {
    if (!runner_->running() || box_open_) return;
    if (!busy_shown_) {
        if (pass_clock_.elapsed() < busy_after_ms) return;
        show_busy(true);
    }
    const PassRunner::Progress progress = runner_->progress();
    if (!progress.reported) return;
    const QString text = progress_text(progress);
    if (status_label_->text() != text) show_status_text(text);
}

void MainWindow::show_busy(bool busy) {
    busy_shown_ = busy;
    for (QWidget* control : std::initializer_list<QWidget*>{
             directory_entry_, browse_button_, subfolders_check_, preview_button_,
             apply_rename_button_, undo_button_, clear_button_}) {
        if (control != stop_button_) control->setEnabled(!busy);
    }
    if (busy) {
        stop_button_text_ = stop_button_->text();
        stop_button_name_ = stop_button_->accessibleName();
        // The button keeps its width, so the bar does not shift under the pointer.
        stop_button_->setMinimumWidth(stop_button_->width());
        stop_button_->setText(tr("S&top"));
        stop_button_->setAccessibleName(tr("Stop"));
        setCursor(Qt::BusyCursor);
    } else {
        stop_button_->setText(stop_button_text_);
        stop_button_->setAccessibleName(stop_button_name_);
        stop_button_->setMinimumWidth(0);
        unsetCursor();
        update_undo_button();
    }
}

void MainWindow::show_idle_behind_box() {
    box_open_ = true;
    if (!runner_ || !runner_->running()) return;
    if (busy_shown_) show_busy(false);
    show_status_text(status_var_);
}

void MainWindow::box_closed() {
    box_open_ = false;
    // The pass goes on; it shows itself busy again only if it lasts.
    pass_clock_.restart();
}

void MainWindow::end_pass() {
    box_open_ = false;
    if (log_text_->batch_open()) log_text_->close_batch();
    needs_fix_model_->pass_ended();
    progress_timer_->stop();
    qApp->removeEventFilter(this);
    if (busy_shown_) show_busy(false);
    show_status_text(status_var_);
    stop_button_ = nullptr;
    remember_folder();
    if (when_ended_) {
        when_ended_();
        when_ended_ = nullptr;
    }
    update_undo_button();
    emit pass_finished();
    if (close_requested_) close();
}

void MainWindow::undo_last_rename_pass() {
    if (undoable_.empty()) return;
    run_pass([this](PassContext& context) { undoable_.undo(context); }, undo_button_);
}

void MainWindow::update_undo_button() {
    undo_button_->setEnabled(!undoable_.empty());
}

void MainWindow::clear_all() {
    run_guarded(*log_text_, [this] {
        set_directory_text(U"");
        clear_list();
        clear_log();
        set_status(from_qstring(tr("Idle")));
        undoable_.forget();
        update_undo_button();
        needs_fix_model_->forget_left_out();
    });
}

void MainWindow::copy_all_log() {
    run_guarded(*log_text_, [this] {
        const QString text = log_text_->all_text();
        if (text.trimmed().isEmpty()) {
            dialogs_->show_information(from_qstring(tr("Copied")),
                                       from_qstring(tr("Log is empty.")));
            return;
        }
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear(QClipboard::Clipboard);
        clipboard->setText(text, QClipboard::Clipboard);
        dialogs_->show_information(from_qstring(tr("Copied")),
                                   from_qstring(tr("Entire log copied to clipboard.")));
    });
}

void MainWindow::share_height_change(const QResizeEvent& event) {
    // QSplitter would share in proportion to the panes' heights; the panes have
    // equal weight, so each gains or loses the same amount.
    const int change = event.size().height() - event.oldSize().height();
    QList<int> sizes = paned_->sizes();
    if (event.oldSize().height() <= 0 || change == 0 || sizes.size() != 2) {
        return;
    }
    const int total = sizes[0] + sizes[1] + change;
    sizes[0] = std::clamp(sizes[0] + change / 2, 0, std::max(total, 0));
    sizes[1] = std::max(total - sizes[0], 0);
    paned_->setSizes(sizes);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (pass_running() && blocks_input_during_pass(watched, event)) {
        return true;
    }
    if (watched == paned_ && event->type() == QEvent::Resize) {
        share_height_change(*static_cast<QResizeEvent*>(event));
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora

namespace velmora {

// While a pass runs, only stopping it and reading the log and the list are
// possible: every other control of the window ignores input.
bool MainWindow::blocks_input_during_pass(QObject* watched, QEvent* event) {
    if (!is_user_input(event->type())) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        runner_->request_stop();
        return true;
    }
    const bool readable = widget == copy_all_log_button_ || widget == stop_button_ ||
                          log_frame_->isAncestorOf(widget) || preview_frame_->isAncestorOf(widget);
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                      event->type() == QEvent::Drop;
    return drag || !readable;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (pass_running()) {
        // Closes once the pass has stopped after the entry in hand.
        close_requested_ = true;
        runner_->stop_for_good();
        event->ignore();
        return;
    }
    save_settings();
    QWidget::closeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (dropped_folder(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (dropped_folder(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::u32string> folder = dropped_folder(event->mimeData());
    if (!folder || pass_running()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    open_folder(*folder);
}

void MainWindow::follow_palette() {
    const WindowColours colours = window_colours(palette());
    QPalette shade = status_label_->palette();
    shade.setColor(QPalette::WindowText, colours.status);
    status_label_->setPalette(shade);
    const QString style = classic_button_style(palette());
    clear_button_->setStyleSheet(style);
    copy_all_log_button_->setStyleSheet(style);
}

void MainWindow::fit_to_screen() {
    const QScreen* shown_on = screen();
    if (shown_on == nullptr) return;
    // Room for every button's whole text, in any language, but never more
    // than the screen has, at any scale.
    const QSize room = shown_on->availableGeometry().size();
    const QSize needed = layout() != nullptr ? layout()->minimumSize() : QSize();
    setMinimumSize(smallest_size.expandedTo(needed).boundedTo(room));
    if (width() > room.width() || height() > room.height()) resize(size().boundedTo(room));
}

void MainWindow::remember_settings() {
    settings_.load();
    if (!settings_.geometry.isEmpty()) restoreGeometry(settings_.geometry);
    if (!settings_.divider.isEmpty()) paned_->restoreState(settings_.divider);
    fit_to_screen();
}

void MainWindow::remember_folder() {
    const std::string folder = encode_entry_name(directory_text());
    struct stat status {};
    if (!folder.empty() && folder.find('\0') == std::string::npos &&
        ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        settings_.last_folder = folder;
    }
}

void MainWindow::save_settings() {
    settings_.geometry = saveGeometry();
    settings_.divider = paned_->saveState();
    settings_.save();
}

QString MainWindow::chooser_start_folder() const {
    const auto is_folder = [](const std::string& path) {
        struct stat status {};
        return !path.empty() && path.find('\0') == std::string::npos &&
               ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    };
    const std::string typed = encode_entry_name(directory_text());
    if (is_folder(typed)) return QFile::decodeName(QByteArray::fromStdString(typed));
    if (is_folder(settings_.last_folder)) {
        return QFile::decodeName(QByteArray::fromStdString(settings_.last_folder));
    }
    return QDir::homePath();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fit_to_screen();
    if (windowHandle() != nullptr && !screen_followed_) {
        screen_followed_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::fit_to_screen);
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) follow_palette();
}

}  // namespace velmora
