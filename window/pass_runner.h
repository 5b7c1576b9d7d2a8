#pragma once

#include "passes/passes.h"
#include "window/needs_fix_model.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace velmora {

// The window as a pass on the worker reaches it, on the event thread: the
// passes' view, plus rows and log lines that the worker has already turned
// into what the list and the log show, so that the event thread only inserts.
class RelayTarget : public PassView {
public:
    virtual void append_shown_rows(NeedsFixRows&& rows) = 0;
    // Whole lines, each ending in a line feed, all with one tag.
    virtual void append_shown_log_lines(const QString& lines, LogTag tag) = 0;
};

// Runs one pass at a time on a worker thread, so that the window keeps
// answering while a pass works through a large or slow folder.
//
// The pass reaches the window only through relays. What it shows is queued
// and applied on the event thread in the order the pass wrote it; message
// boxes and the directory chooser are shown by the event thread while the
// pass waits for the answer, so they stay modal. The pass itself never learns
// about threads: it sees a PassView, Dialogs and PassProgress like any other.
class PassRunner : public QObject {
    Q_OBJECT

public:
    using Pass = std::function<void(PassContext&)>;

    // `view` and `dialogs` are the window's own, used on the event thread only.
    PassRunner(RelayTarget& view, Dialogs& dialogs, FileSystem& file_system,
               QObject* parent = nullptr);
    // Stops a running pass after its entry in hand and waits for it.
    ~PassRunner() override;

    // Starts `pass` on the worker; does nothing while another pass runs.
    void start(Pass pass);
    bool running() const { return running_; }

    // Asks the running pass to stop after the entry in hand.
    void request_stop();
    // Every later check of the running pass says stop, the list refresh after
    // a stopped rename pass included: the window is closing.
    void stop_for_good();

    // Where the running pass is, as it last reported.
    struct Progress {
        PassProgress::Stage stage = PassProgress::Stage::listing;
        std::size_t done = 0;
        std::size_t total = 0;
        bool reported = false;
    };
    Progress progress() const;

    // Runs on the event thread around each batch of queued work, e.g. to write
    // a batch of log lines as one edit.
    std::function<void()> before_batch;
    std::function<void()> after_batch;

signals:
    // The pass has ended and everything it wrote is shown.
    void finished();

private:
    class Relay;
    friend class Relay;

    void post(std::function<void()> task);
    void run_queued();
    void end_of_pass();

    RelayTarget& view_;
    Dialogs& dialogs_;
    FileSystem& file_system_;

    bool running_ = false;
    std::thread worker_;
    std::unique_ptr<Relay> relay_;

    std::mutex queue_mutex_;
    std::deque<std::function<void()>> queue_;
    bool run_posted_ = false;
    bool running_queue_ = false;
    bool finished_pending_ = false;

    // Where a waiting pass gets the answer of a box or the chooser.
    std::mutex answer_mutex_;
    std::condition_variable answered_;
    bool abandoned_ = false;

    std::atomic<bool> stop_requested_{false};
    std::atomic<bool> stop_for_good_{false};
    std::atomic<int> stage_{0};
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> total_{0};
    std::atomic<bool> reported_{false};
};

}  // namespace velmora
