#pragma once

#include "passes/file_system.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace velmora {

// Lists one folder on a thread of its own (Folder::list_in_pieces), so that
// whoever asked works on the names listed so far while the system lists the
// rest. The folder is used by that thread alone until the listing has ended.
class ListingStream {
public:
    explicit ListingStream(Folder& folder);
    // Stops the listing, if it still runs, and waits for it.
    ~ListingStream();
    ListingStream(const ListingStream&) = delete;
    ListingStream& operator=(const ListingStream&) = delete;

    // What the listing hands over next, in listing order: a piece of names,
    // or the number of names listed so far, as Folder::list reports progress.
    struct Event {
        std::optional<Folder::Listing> piece;
        std::size_t names_so_far = 0;
    };
    // Waits for the next event; nothing once the listing has ended.
    std::optional<Event> next();
    // Asks the listing to stop at its next report of progress.
    void stop();
    // How the listing ended (Folder::list_in_pieces), once next() gave nothing.
    const Folder::Listing& outcome() const { return outcome_; }

private:
    void run();
    void push(Event&& event);

    Folder& folder_;
    std::mutex mutex_;
    std::condition_variable pushed_;
    std::deque<Event> events_;
    bool ended_ = false;
    bool stop_ = false;
    bool waiting_ = false;
    std::exception_ptr failure_;
    Folder::Listing outcome_;
    std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace velmora
