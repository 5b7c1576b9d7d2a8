#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace velmora {

// Syncs a file's data to the disk on a thread of its own, one sync at a time,
// so that a pass goes on renaming while the disk takes in the last batch.
class JournalSyncer {
public:
    explicit JournalSyncer(int fd);
    // Waits for the sync under way.
    ~JournalSyncer();
    JournalSyncer(const JournalSyncer&) = delete;
    JournalSyncer& operator=(const JournalSyncer&) = delete;

    // Once the sync asked for before has ended, asks for one of all that is
    // written now: 0, or the errno of a sync that failed.
    int ask();
    // Waits until each sync asked for has ended: 0, or the errno of one that failed.
    int wait();

private:
    void run();

    int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::uint64_t asked_ = 0;
    std::uint64_t made_ = 0;
    int error_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace velmora
