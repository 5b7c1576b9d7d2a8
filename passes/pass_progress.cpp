#include "passes/pass_progress.h"

namespace velmora {

namespace {

class NoProgress final : public PassProgress {
public:
    void report(Stage, std::size_t, std::size_t) override {}
    bool take_stop_request() override { return false; }
};

}  // namespace

PassProgress& no_progress() {
    static NoProgress progress;
    return progress;
}

}  // namespace velmora
