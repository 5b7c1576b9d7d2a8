#include "passes/journal_syncer.h"

#include <cerrno>

#include <unistd.h>

namespace velmora {

JournalSyncer::JournalSyncer(int fd) : fd_(fd), thread_([this] { run(); }) {}

JournalSyncer::~JournalSyncer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

int JournalSyncer::ask() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return made_ == asked_; });
    if (error_ != 0) return error_;
    ++asked_;
    wake_.notify_one();
    return 0;
}

int JournalSyncer::wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return made_ == asked_; });
    return error_;
}

void JournalSyncer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || asked_ > made_; });
        if (asked_ == made_) return;
        const std::uint64_t asked = asked_;
        lock.unlock();
        const int error = ::fdatasync(fd_) == 0 ? 0 : errno;
        lock.lock();
        if (error != 0 && error_ == 0) error_ = error;
        made_ = asked;
        done_.notify_all();
    }
}

}  // namespace velmora
