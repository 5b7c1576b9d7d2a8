#include "window/pass_controller.h"

#include "names/entry_name.h"
#include "window/display_text.h"
#include "window/log_words.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <exception>
#include <mutex>
#include <optional>
#include <utility>

namespace velmora {

namespace {

using Clock = std::chrono::steady_clock;

// A batch goes over once it holds this much, or once this long has passed
// since the last: few enough batches that the list and the log are laid out
// a few times a second, each small enough that the event thread shows it in
// a few milliseconds, a million-entry pass included.
constexpr std::size_t rows_per_batch = 1 << 16;
constexpr qsizetype lines_per_batch = 1 << 16;  // characters
constexpr auto batch_delay = std::chrono::milliseconds(50);
// A preview reports each entry, at well under a microsecond apiece: the
// clock is read at every so many reports only.
constexpr std::size_t reports_per_clock_read = 64;
// The worker's scheduling priority below the window's (a nice value).
constexpr int worker_niceness = 5;

// Qt's queue hands each batch over under a lock of its own, which checkers
// such as ThreadSanitizer cannot see in Debian's Qt: this one shows them the order.
std::mutex& handover_lock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

// What the pass reports, gathered on the worker into batches for the event
// thread. Log lines are worded here, in the user's language, so that the
// event thread only inserts them.
class PassController::Sink final : public PassSink {
public:
    Sink(PassController& controller, Destination destination)
        : controller_(controller), destination_(destination) {}

    void report(PassEvent event) override {
        try {
            std::visit([this](auto& reported) { take(reported); }, event);
        } catch (...) {
            // Out of memory: what could not be gathered is lost, not the pass.
        }
    }

    // Sends what is gathered, then the end of the pass.
    void end() {
        gather();
        batch_.steps.emplace_back(Ended{});
        send();
    }

    // A failure the pass could not deal with: it ends here.
    void failed(const std::exception& failure) {
        //: A log line: a command of the window failed; %1 says why.
        const QString words =
            PassController::tr("ERROR: %1").arg(display_text(decode_entry_name(failure.what())));
        start_line(LogTag::error);
        lines_ += words;
        lines_ += QLatin1Char('\n');
    }

private:
    void take(LogLine& line) {
        if (line.kind == LogLine::Kind::renamed_summary ||
            line.kind == LogLine::Kind::restored_summary) {
            // The summary is the status too, shown just before its line.
            gather();
            batch_.steps.emplace_back(Status{log_words(line)});
        }
        start_line(line.tag());
        const qsizetype line_start = lines_.size();
        try {
            switch (line.kind) {
                case LogLine::Kind::renamed:
                    renamed_words_.append(lines_, line.name, line.other);
                    break;
                case LogLine::Kind::restored:
                    restored_words_.append(lines_, line.name, line.other);
                    break;
                case LogLine::Kind::error:
                case LogLine::Kind::sanitize_error:
                case LogLine::Kind::preview_error:
                case LogLine::Kind::not_entered:
                case LogLine::Kind::stopped:
                case LogLine::Kind::stopped_listing:
                case LogLine::Kind::stopped_tree:
                case LogLine::Kind::left_out:
                case LogLine::Kind::renamed_summary:
                case LogLine::Kind::restored_summary:
                case LogLine::Kind::undone_already:
                case LogLine::Kind::journal_unwritable:
                case LogLine::Kind::journal_undo_unnoted:
                case LogLine::Kind::journal_problem:
                case LogLine::Kind::journals_pruned:
                case LogLine::Kind::cut_short:
                case LogLine::Kind::still_refused:
                    lines_ += log_line_words(line);
                    break;
            }
            lines_ += QLatin1Char('\n');
        } catch (...) {
            lines_.truncate(line_start);  // no half line
            throw;
        }
        if (lines_.size() >= lines_per_batch || due()) send();
    }

    void take(NeedsFixRows& rows) {
        rows_.append(std::move(rows));
        if (rows_.size() >= rows_per_batch || due()) send();
    }

    // A new stage goes over at once, so that the window shows it even when
    // the pass then waits long on one entry; renames cost more than a clock read.
    void take(PassProgress& progress) {
        const bool new_stage = !stage_sent_ || *stage_sent_ != progress.stage;
        batch_.progress = progress;
        const bool slow_stage = progress.stage == PassProgress::Stage::renaming ||
                                progress.stage == PassProgress::Stage::restoring;
        if (new_stage || ((slow_stage || ++reports_ % reports_per_clock_read == 0) && due())) {
            stage_sent_ = progress.stage;
            send();
        }
    }

    // A box goes over at once, after everything reported before it.
    void take(PassBox& box) {
        gather();
        batch_.steps.emplace_back(std::move(box));
        send();
    }

    void take(ListCleared& cleared) { in_order(cleared); }
    void take(LogCleared& cleared) { in_order(cleared); }

    void take(PreviewEnded& ended) {
        const int count = capped(ended.needing_fix);
        const int refused = capped(ended.still_refused);
        gather();
        if (count == 0 && refused == 0) {
            batch_.steps.emplace_back(Status{PassController::tr("All files OK")});
            return;
        }
        //: The status line after a preview; %Ln is the number in the user's locale.
        QString text = PassController::tr("%Ln entries need a fix", "", count);
        if (refused > 0) {
            //: The status line: how many entries need a fix, then how many the
            //: destination will still refuse.
            text = PassController::tr("%1; %2").arg(text, still_refused_words(refused));
        }
        batch_.steps.emplace_back(Status{std::move(text), refused > 0});
    }

    static int capped(std::size_t count) {
        return count > static_cast<std::size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(count);
    }

    // "3 that Windows will still refuse", named by where the files are going.
    QString still_refused_words(int refused) const {
        switch (destination_) {
            case Destination::rules_only:
            case Destination::windows:
                return PassController::tr("%Ln that Windows will still refuse", "", refused);
            case Destination::usb:
                //: FAT32: the file system of USB sticks and memory cards.
                return PassController::tr("%Ln that FAT32 will still refuse", "", refused);
            case Destination::onedrive:
                return PassController::tr("%Ln that OneDrive will still refuse", "", refused);
        }
        return {};
    }

    template <typename Step>
    void in_order(Step step) {
        gather();
        batch_.steps.emplace_back(std::move(step));
    }

    void start_line(LogTag tag) {
        if (tag != lines_tag_ && !lines_.isEmpty()) gather();
        lines_tag_ = tag;
    }

    // Moves the rows and lines gathered into the batch, rows first: they go
    // to another widget, so only the lines' order among the steps counts.
    void gather() {
        if (!rows_.empty()) {
            rows_.squeeze();  // here, not on the event thread
            batch_.steps.emplace_back(std::move(rows_));
            rows_ = NeedsFixRows();
        }
        if (!lines_.isEmpty()) {
            batch_.steps.emplace_back(Lines{std::move(lines_), lines_tag_});
            lines_ = QString();
        }
    }

    bool due() const { return Clock::now() - sent_ >= batch_delay; }

    void send() {
        gather();
        sent_ = Clock::now();
        if (batch_.steps.empty() && !batch_.progress) return;
        const std::lock_guard handing_over(handover_lock());
        QMetaObject::invokeMethod(
            &controller_,
            [&controller = controller_, batch = std::move(batch_)]() mutable {
                { const std::lock_guard taking_over(handover_lock()); }
                controller.apply(std::move(batch));
            },
            Qt::QueuedConnection);
        batch_ = Batch();
    }

    PassController& controller_;
    Destination destination_;
    Batch batch_;
    NeedsFixRows rows_;
    QString lines_;  // all with one tag
    LogTag lines_tag_ = LogTag::none;
    Clock::time_point sent_ = Clock::now();
    std::size_t reports_ = 0;
    std::optional<PassProgress::Stage> stage_sent_;
    const NamePairWords renamed_words_{LogLine::Kind::renamed};
    const NamePairWords restored_words_{LogLine::Kind::restored};
};

PassController::PassController(QObject* parent) : QObject(parent) {}

PassController::~PassController() {
    stop_for_good();
    if (worker_.joinable()) worker_.join();
}

void PassController::start(PassRequest request, Pass pass) {
    if (running_) return;
    running_ = true;
    progress_.reset();
    stop_ = std::stop_source();
    stop_refresh_ = std::stop_source();
    request.stop = stop_.get_token();
    request.stop_refresh = stop_refresh_.get_token();
    worker_ = std::jthread([this, request = std::move(request), pass = std::move(pass)] {
        // When the processors are busy, the window goes first: the pass only
        // waits a little longer, while a window that waits feels frozen.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), worker_niceness);
        Sink sink(*this, request.destination.destination);
        try {
            pass(request, sink);
        } catch (const std::exception& failure) {
            try {
                sink.failed(failure);
            } catch (...) {
                // Not even memory for the message: the pass just ends.
            }
        } catch (...) {
            // Nothing that could be told; the pass ends.
        }
        sink.end();
    });
}

void PassController::request_stop() {
    if (!running_) return;
    if (!stop_.request_stop()) stop_refresh_.request_stop();
}

void PassController::stop_for_good() {
    stop_.request_stop();
    stop_refresh_.request_stop();
}

void PassController::apply(Batch batch) {
    // Shown once the box open now is closed, in the order they came.
    if (in_box_) {
        held_.push_back(std::move(batch));
        return;
    }
    if (batch.progress) {
        progress_ = batch.progress;
        emit progress_reached(*progress_);
    }
    for (Step& step : batch.steps) show(step);
    while (!in_box_ && !held_.empty()) {
        Batch next = std::move(held_.front());
        held_.erase(held_.begin());
        apply(std::move(next));
    }
}

void PassController::show(Step& step) {
    struct Shown {
        PassController& controller;
        void operator()(NeedsFixRows& rows) const { emit controller.rows_found(rows); }
        void operator()(Lines& lines) const {
            emit controller.lines_reached(lines.text, lines.tag);
        }
        void operator()(Status& status) const {
            if (status.refused) {
                emit controller.refused_status_reached(status.text);
            } else {
                emit controller.status_reached(status.text);
            }
        }
        void operator()(PassBox& box) const {
            controller.in_box_ = true;
            emit controller.box_reached(box);
            controller.in_box_ = false;
        }
        void operator()(ListCleared&) const { emit controller.list_cleared(); }
        void operator()(LogCleared&) const { emit controller.log_cleared(); }
        void operator()(Ended&) const {
            controller.worker_.join();
            controller.running_ = false;
            emit controller.finished();
        }
    };
    std::visit(Shown{*this}, step);
}

}  // namespace velmora
