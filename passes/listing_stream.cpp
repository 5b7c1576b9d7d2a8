#include "passes/listing_stream.h"

#include <system_error>
#include <utility>

namespace velmora {

ListingStream::ListingStream(Folder& folder) : folder_(folder) {
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the folder is listed at the first question.
    }
}

ListingStream::~ListingStream() {
    stop();
    if (thread_.joinable()) thread_.join();
}

void ListingStream::run() {
    Folder::Listing outcome;
    std::exception_ptr failure;
    try {
        outcome = folder_.list_in_pieces(
            [this](std::size_t names_so_far) {
                push({std::nullopt, names_so_far});
                const std::lock_guard lock(mutex_);
                return !stop_;
            },
            [this](Folder::Listing&& piece) {
                push({std::move(piece), 0});
            });
    } catch (...) {
        failure = std::current_exception();
    }
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        outcome_ = std::move(outcome);
        failure_ = failure;
        ended_ = true;
        wake = waiting_;
    }
    if (wake) pushed_.notify_one();
}

void ListingStream::push(Event&& event) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        wake = waiting_;
    }
    if (wake) pushed_.notify_one();
}

std::optional<ListingStream::Event> ListingStream::next() {
    if (!thread_.joinable() && !ended_) run();
    std::unique_lock lock(mutex_);
    waiting_ = true;
    pushed_.wait(lock, [this] { return !events_.empty() || ended_; });
    waiting_ = false;
    if (!events_.empty()) {
        Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return std::nullopt;
}

void ListingStream::stop() {
    const std::lock_guard lock(mutex_);
    stop_ = true;
}

}  // namespace velmora
