#include "window/close_on_signals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr int closing_signals[] = {SIGINT, SIGTERM};

// The pipe's ends: the handler writes, the event loop reads.
int signal_pipe[2] = {-1, -1};

void note_signal(int number) {
    // write() is safe in a handler; errno is the interrupted code's.
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

CloseOnSignals::CloseOnSignals(QWidget& window) : window_(window) {
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignals::take_signals);
    struct sigaction action {};
    action.sa_handler = note_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : closing_signals) ::sigaction(number, &action, nullptr);
}

CloseOnSignals::~CloseOnSignals() {
    if (notifier_ == nullptr) return;
    for (const int number : closing_signals) ::signal(number, SIG_DFL);
    ::close(signal_pipe[0]);
    ::close(signal_pipe[1]);
    signal_pipe[0] = signal_pipe[1] = -1;
}

void CloseOnSignals::take_signals() {
    char bytes[16];
    while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
    }
    window_.close();
}

}  // namespace velmora
