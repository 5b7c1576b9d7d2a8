#include "window/pass_runner.h"

#include "names/entry_name.h"

#include "window/display_text.h"
#include "window/log_words.h"

#include <QMetaObject>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

using Clock = std::chrono::steady_clock;

// The worker asks whether waiting lines are due after each line it words. A
// coarse clock answers in a few nanoseconds, the precise one in tens; its
// steps of a few milliseconds are far below the delay it measures.
struct CoarseClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CoarseClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};

// Work queued for the event thread is done in slices of this length, so that
// redraws, input and the accessibility bus are answered in between.
constexpr auto slice = std::chrono::milliseconds(15);
// Rows and log lines wait on the worker until this long has passed or this
// many have gathered, and go over as one piece of work. Few pieces keep the
// list from laying out its rows again and again.
constexpr auto send_delay = std::chrono::milliseconds(80);
constexpr std::size_t row_batch = 1 << 16;
constexpr qsizetype log_batch = 1 << 14;  // characters
constexpr std::size_t reports_per_clock_read = 64;
// The worker's scheduling priority below the window's (a nice value).
constexpr int worker_niceness = 5;

}  // namespace

// The window as the worker's pass sees it: PassView, Dialogs and PassProgress
// at once. Every method but the queued tasks' bodies runs on the worker.
class PassRunner::Relay final : public PassView, public Dialogs, public PassProgress {
public:
    Relay(PassRunner& runner, std::u32string directory)
        : runner_(runner), directory_(std::move(directory)) {}

    std::u32string directory_text() const override { return directory_; }

    void set_directory_text(std::u32string_view text) override {
        directory_ = text;
        post_in_order(
            [&view = runner_.view_, shown = directory_] { view.set_directory_text(shown); });
    }

    void clear_list() override {
        post_in_order([&view = runner_.view_] { view.clear_list(); });
    }

    void append_rows(NeedsFixRows rows) override {
        rows_.append(std::move(rows));
        if (rows_.size() >= row_batch || due(rows_sent_)) send_rows();
    }

    void show_needing_fix(std::size_t count) override {
        post_in_order([&view = runner_.view_, count] { view.show_needing_fix(count); });
    }

    void clear_log() override {
        post_in_order([&view = runner_.view_] { view.clear_log(); });
    }

    void log_message(std::u32string_view message, LogTag tag) override {
        try {
            add_line(display_text(message), tag);
        } catch (...) {
            // Writing to the log never fails towards the pass.
        }
    }

    // Worded here, on the worker, in the user's language.
    void log_line(const LogLine& line) override {
        try {
            switch (line.kind) {
                case LogLine::Kind::renamed:
                    add_name_pair_line(renamed_words_, line);
                    break;
                case LogLine::Kind::restored:
                    add_name_pair_line(restored_words_, line);
                    break;
                default:
                    add_line(log_words(line), line.tag());
                    break;
            }
        } catch (...) {
            // Writing to the log never fails towards the pass.
        }
    }

    void set_status(std::u32string_view text) override {
        post_in_order(
            [&view = runner_.view_, shown = std::u32string(text)] { view.set_status(shown); });
    }

    void set_status_line(const LogLine& line) override {
        set_status(from_qstring(log_words(line)));
    }

    void show_box(const PassBox& box) override {
        ask([&dialogs = runner_.dialogs_, box] {
            dialogs.show_box(box);
            return std::u32string();
        });
    }

    void show_information(std::u32string_view title, std::u32string_view message) override {
        ask([&dialogs = runner_.dialogs_, title = std::u32string(title),
             message = std::u32string(message)] {
            dialogs.show_information(title, message);
            return std::u32string();
        });
    }

    std::u32string choose_directory() override {
        return ask([&dialogs = runner_.dialogs_] { return dialogs.choose_directory(); });
    }

    void report(Stage stage, std::size_t done, std::size_t total) override {
        runner_.stage_.store(static_cast<int>(stage), std::memory_order_relaxed);
        runner_.done_.store(done, std::memory_order_relaxed);
        runner_.total_.store(total, std::memory_order_relaxed);
        runner_.reported_.store(true, std::memory_order_relaxed);
        // Output keeps coming on screen while a slow pass writes little. The
        // clock is read every so many entries only: a preview reports each
        // of its entries, at well under a microsecond apiece.
        if (++reports_ % reports_per_clock_read != 0) return;
        if (!lines_.isEmpty() && due(lines_sent_)) send_lines();
        if (!rows_.empty() && due(rows_sent_)) send_rows();
    }

    // Asked once per entry: a plain read first, the exchange only when set.
    bool take_stop_request() override {
        if (runner_.stop_for_good_.load()) return true;
        return runner_.stop_requested_.load() && runner_.stop_requested_.exchange(false);
    }

    // Adds one shown line to those waiting to go over.
    void add_line(const QString& shown, LogTag tag) {
        start_line(tag);
        lines_ += shown;
        end_line();
    }

    // The line of each renamed or restored entry, worded straight into the
    // waiting lines.
    void add_name_pair_line(const NamePairWords& words, const LogLine& line) {
        start_line(line.tag());
        const qsizetype line_start = lines_.size();
        try {
            words.append(lines_, line.name, line.other);
        } catch (...) {
            lines_.truncate(line_start);  // no half line
            throw;
        }
        end_line();
    }

    void start_line(LogTag tag) {
        if (tag != lines_tag_) send_lines();
        lines_tag_ = tag;
    }

    void end_line() {
        lines_ += QLatin1Char('\n');
        if (lines_.size() >= log_batch || due(lines_sent_)) send_lines();
    }

    // Hands the waiting log lines and rows to the event thread.
    void send_lines() {
        lines_sent_ = CoarseClock::now();
        if (lines_.isEmpty()) return;
        runner_.post([&view = runner_.view_, lines = std::move(lines_), tag = lines_tag_] {
            view.append_shown_log_lines(lines, tag);
        });
        lines_ = QString();
    }

    void send_rows() {
        rows_sent_ = CoarseClock::now();
        if (rows_.empty()) return;
        rows_.squeeze();  // here, not on the event thread
        runner_.post([&view = runner_.view_, rows = std::move(rows_)]() mutable {
            view.append_shown_rows(std::move(rows));
        });
        rows_ = NeedsFixRows();
    }

    void send_all() {
        send_lines();
        send_rows();
    }

    // The event thread answered a question, or the window is going away.
    struct Answer {
        std::optional<std::u32string> text;
    };

private:
    static bool due(CoarseClock::time_point sent) {
        return CoarseClock::now() - sent >= send_delay;
    }

    void post_in_order(std::function<void()> task) {
        send_all();
        runner_.post(std::move(task));
    }

    // Shows a box or the chooser on the event thread and waits for it.
    template <typename Question>
    std::u32string ask(Question question) {
        send_all();
        auto answer = std::make_shared<Answer>();
        runner_.post([&runner = runner_, answer, question = std::move(question)]() mutable {
            std::u32string text;
            try {
                text = question();
            } catch (...) {
                // The pass goes on as if the box had been closed.
            }
            const std::lock_guard lock(runner.answer_mutex_);
            answer->text = std::move(text);
            runner.answered_.notify_all();
        });
        std::unique_lock lock(runner_.answer_mutex_);
        runner_.answered_.wait(lock, [&] { return answer->text || runner_.abandoned_; });
        return answer->text.value_or(std::u32string());
    }

    PassRunner& runner_;
    std::u32string directory_;
    QString lines_;  // all with one tag
    LogTag lines_tag_ = LogTag::none;
    CoarseClock::time_point lines_sent_ = CoarseClock::now();
    NeedsFixRows rows_;
    CoarseClock::time_point rows_sent_ = CoarseClock::now();
    std::size_t reports_ = 0;
    const NamePairWords renamed_words_{LogLine::Kind::renamed};
    const NamePairWords restored_words_{LogLine::Kind::restored};
};

PassRunner::PassRunner(RelayTarget& view, Dialogs& dialogs, FileSystem& file_system,
                       QObject* parent)
    : QObject(parent), view_(view), dialogs_(dialogs), file_system_(file_system) {}

PassRunner::~PassRunner() {
    if (!worker_.joinable()) return;
    stop_for_good_ = true;
    {
        const std::lock_guard lock(answer_mutex_);
        abandoned_ = true;
    }
    answered_.notify_all();
    worker_.join();
    // What the pass queued for a window that is going away is dropped.
}

void PassRunner::start(Pass pass) {
    if (running_) return;
    running_ = true;
    stop_requested_ = false;
    stop_for_good_ = false;
    reported_ = false;
    relay_ = std::make_unique<Relay>(*this, view_.directory_text());
    worker_ = std::thread([this, pass = std::move(pass)] {
        // When the processors are busy, the window goes first: the pass only
        // waits a little longer, while a window that waits feels frozen.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), worker_niceness);
        Relay& relay = *relay_;
        PassContext context{relay, relay, file_system_, relay};
        try {
            pass(context);
        } catch (const std::exception& failure) {
            try {
                relay.log_message(U"ERROR: " + decode_entry_name(failure.what()), LogTag::error);
            } catch (...) {
                // Not even memory for the message: the pass just ends.
            }
        } catch (...) {
            // Nothing that could be told; the pass ends.
        }
        relay.send_all();
        post([this] { end_of_pass(); });
    });
}

void PassRunner::request_stop() {
    if (running_) stop_requested_ = true;
}

void PassRunner::stop_for_good() {
    if (running_) stop_for_good_ = true;
}

PassRunner::Progress PassRunner::progress() const {
    return {static_cast<PassProgress::Stage>(stage_.load(std::memory_order_relaxed)),
            done_.load(std::memory_order_relaxed), total_.load(std::memory_order_relaxed),
            reported_.load(std::memory_order_relaxed)};
}

void PassRunner::post(std::function<void()> task) {
    const std::lock_guard lock(queue_mutex_);
    queue_.push_back(std::move(task));
    if (!run_posted_) {
        run_posted_ = true;
        QMetaObject::invokeMethod(this, &PassRunner::run_queued, Qt::QueuedConnection);
    }
}

void PassRunner::run_queued() {
    // A modal box shown by a task runs its own event loop; the run that
    // showed it goes on once the box is closed.
    if (running_queue_) return;
    running_queue_ = true;
    if (before_batch) before_batch();
    const auto deadline = Clock::now() + slice;
    for (;;) {
        std::function<void()> task;
        {
            const std::lock_guard lock(queue_mutex_);
            if (queue_.empty()) {
                run_posted_ = false;
                break;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        try {
            task();
        } catch (...) {
            // The window's own methods do not throw; a failure drops this piece only.
        }
        if (Clock::now() >= deadline) {
            QMetaObject::invokeMethod(this, &PassRunner::run_queued, Qt::QueuedConnection);
            break;
        }
    }
    if (after_batch) after_batch();
    running_queue_ = false;
    if (finished_pending_) {
        finished_pending_ = false;
        emit finished();
    }
}

void PassRunner::end_of_pass() {
    worker_.join();
    relay_.reset();
    running_ = false;
    finished_pending_ = true;
}

}  // namespace velmora
