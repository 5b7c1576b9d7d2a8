#pragma once

#include <csignal>
#include <stop_token>
#include <thread>

namespace velmora {

// SIGINT, SIGTERM, SIGHUP and SIGPIPE, taken while it lives as a request to
// stop a command-line pass, as the window's Stop is: the pass ends after the
// entry in hand, with its journal written and its summary printed, and the
// run exits with 128 and the signal's number, as a shell expects. The
// handler only writes the signal's number into a pipe; a thread of its own
// reads it and requests the stop. One at a time in a process.
class StopSignals final {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Requested from the first signal on: nothing more is to be done.
    std::stop_token stop_token() const { return stop_.get_token(); }

    // The first of those signals that came, 0 while none has.
    int signal() const;

private:
    struct sigaction before_[4];
    int pipe_[2] = {-1, -1};
    std::stop_source stop_;
    std::jthread reader_;
};

}  // namespace velmora
