#include "cli/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace velmora {

namespace {

constexpr int stopping_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Only a lock-free atomic and write() may be touched in a signal handler.
std::atomic<int> first_signal{0};
std::atomic<int> signal_pipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void note_signal(int number) {
    const int saved_errno = errno;
    int none = 0;
    first_signal.compare_exchange_strong(none, number);
    const unsigned char byte = static_cast<unsigned char>(number);
    if (const int fd = signal_pipe.load(); fd >= 0) (void)::write(fd, &byte, 1);
    errno = saved_errno;
}

}  // namespace

StopSignals::StopSignals() {
    first_signal.store(0);
    if (::pipe2(pipe_, O_CLOEXEC) == 0) {
        // A full pipe must never block the handler; one byte is enough.
        ::fcntl(pipe_[1], F_SETFL, O_NONBLOCK);
        signal_pipe.store(pipe_[1]);
        reader_ = std::jthread([this] {
            unsigned char byte = 0;
            ssize_t got = 0;
            do {
                got = ::read(pipe_[0], &byte, 1);
            } while (got < 0 && errno == EINTR);
            // A zero byte is the destructor's: no signal came.
            if (got == 1 && byte != 0) stop_.request_stop();
        });
    }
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
    signal_pipe.store(-1);
    if (reader_.joinable()) {
        const unsigned char wake = 0;
        (void)::write(pipe_[1], &wake, 1);
        reader_.join();
    }
    for (const int fd : pipe_) {
        if (fd >= 0) ::close(fd);
    }
}

int StopSignals::signal() const {
    return first_signal.load();
}

}  // namespace velmora
