#pragma once

#include "passes/passes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <variant>
#include <vector>

namespace velmora {

// Runs one pass at a time on its own thread, so that the window keeps
// answering while a pass works through a large or slow folder.
//
// What the pass reports reaches the event thread in batches, through queued
// calls, in the order the pass reported it: log lines already worded in the
// user's language, rows, the status and the boxes. A batch goes over once it
// holds `lines_per_batch` characters of log lines or `rows_per_batch` rows,
// or once `batch_delay` has passed since the last one; a box, and the end of
// the pass, go over at once. The pass never waits for the window: a box is
// shown when the event thread reaches it, and what the pass reported after it
// is shown once the box is closed.
class PassController : public QObject {
    Q_OBJECT

public:
    using Pass = std::function<void(const PassRequest& request, PassSink& sink)>;

    explicit PassController(QObject* parent = nullptr);
    // Stops a running pass for good after its entry in hand and waits for it;
    // what it has not shown yet is dropped.
    ~PassController() override;

    // Runs `pass` with `request`, whose stops it sets; does nothing while
    // another pass runs.
    void start(PassRequest request, Pass pass);
    // Whether a pass runs; it has ended once everything it reported shows.
    bool running() const { return running_; }

    // The first asks the running pass to stop after the entry in hand; the
    // next stops the list refresh that follows as well.
    void request_stop();
    // Stops the pass and its refresh: the window is closing.
    void stop_for_good();

    // Where the running pass was as it last reported, or nothing yet.
    const std::optional<PassProgress>& progress() const { return progress_; }

signals:
    void list_cleared();
    // A batch of rows; the receiver may take them over.
    void rows_found(velmora::NeedsFixRows& rows);
    void log_cleared();
    // Whole lines, each ending in a line feed, all with one tag.
    void lines_reached(const QString& lines, velmora::LogTag tag);
    void status_reached(const QString& text);
    // A status that counts entries the destination will still refuse.
    void refused_status_reached(const QString& text);
    void progress_reached(const velmora::PassProgress& progress);
    // Shown by the receiver before it returns.
    void box_reached(const velmora::PassBox& box);
    // The pass has ended and everything it reported is shown.
    void finished();

public:
    // What goes over to the event thread, in order.
    struct Lines {
        QString text;
        LogTag tag = LogTag::none;
    };
    struct Status {
        QString text;
        bool refused = false;
    };
    struct Ended {};
    using Step = std::variant<NeedsFixRows, Lines, Status, PassBox, ListCleared, LogCleared, Ended>;
    struct Batch {
        std::vector<Step> steps;
        std::optional<PassProgress> progress;
    };

private:
    class Sink;

    void apply(Batch batch);
    void show(Step& step);

    bool running_ = false;
    bool in_box_ = false;
    std::vector<Batch> held_;  // reached while a box was open, shown after it
    std::optional<PassProgress> progress_;
    std::stop_source stop_;
    std::stop_source stop_refresh_;
    std::jthread worker_;
};

}  // namespace velmora
