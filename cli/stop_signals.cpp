#include "cli/stop_signals.h"

#include <atomic>

namespace velmora {

namespace {

constexpr int stopping_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Only a lock-free atomic may be touched in a signal handler.
std::atomic<int> first_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void note_signal(int number) {
    int none = 0;
    first_signal.compare_exchange_strong(none, number);
}

}  // namespace

StopSignals::StopSignals() {
    first_signal.store(0);
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    // Calls under way go on: the pass stops between entries, not inside one.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(stopping_signals); ++i) {
        ::sigaction(stopping_signals[i], &action, &before_[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(stopping_signals); ++i) {
        ::sigaction(stopping_signals[i], &before_[i], nullptr);
    }
}

int StopSignals::signal() const {
    return first_signal.load();
}

}  // namespace velmora
