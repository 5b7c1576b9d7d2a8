#pragma once

#include <cstddef>

namespace velmora {

// How a long pass tells where it is and learns that the user wants it to
// stop. The passes call it between entries; it must return at once.
class PassProgress {
public:
    virtual ~PassProgress() = default;

    enum class Stage { listing, scanning, renaming, restoring };

    // `done` of `total` entries; while listing, `total` is 0.
    virtual void report(Stage stage, std::size_t done, std::size_t total) = 0;

    // True once for each request to stop: a pass that stops takes the request,
    // so the list refresh that follows a stopped rename pass still runs.
    virtual bool take_stop_request() = 0;
};

// Shows nothing and never stops.
PassProgress& no_progress();

}  // namespace velmora
