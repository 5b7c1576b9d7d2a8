#pragma once

#include "passes/pass_progress.h"

#include <csignal>
#include <cstddef>

namespace velmora {

// SIGINT, SIGTERM, SIGHUP and SIGPIPE, taken while it lives as a request to
// stop a command-line pass, as the window's Stop is: the pass ends after the
// entry in hand, with its journal written and its summary printed, and the
// run exits with 128 and the signal's number, as a shell expects. The
// handler only notes the signal in an atomic flag, which the pass asks for
// between entries. One at a time in a process.
class StopSignals final : public PassProgress {
public:
    StopSignals();
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    void report(Stage, std::size_t, std::size_t) override {}
    // True from the first signal on: nothing more is to be done.
    bool take_stop_request() override { return signal() != 0; }

    // The first of those signals that came, 0 while none has.
    int signal() const;

private:
    struct sigaction before_[4];
};

}  // namespace velmora
