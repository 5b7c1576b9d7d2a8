#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace velmora {

// Closes `window` as the window manager would when SIGINT or SIGTERM comes
// (closing stops a running pass first). The handler only writes the
// signal's number into a pipe whose other end the event loop watches: the
// closing happens on the event thread. One at a time in a process.
class CloseOnSignals final : public QObject {
public:
    explicit CloseOnSignals(QWidget& window);
    ~CloseOnSignals() override;
    CloseOnSignals(const CloseOnSignals&) = delete;
    CloseOnSignals& operator=(const CloseOnSignals&) = delete;

private:
    void take_signals();

    QWidget& window_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace velmora
