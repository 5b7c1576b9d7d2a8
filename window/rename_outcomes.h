#pragma once

#include "passes/pass_sink.h"

#include <string>
#include <unordered_map>

namespace velmora {

// Why each rename of the entries of a pass failed, by the entry's exact path
// below the folder.
using RenameFailures = std::unordered_map<std::string, Why>;

// What a rename pass or an undo reports, on its way to the window: it notes
// why each entry's rename failed, so that the refreshed list can say so, and
// marks the errors of the list refresh as not counted by the summary.
// Filled on the worker; read once the pass has ended.
class RenameOutcomes final : public PassSink {
public:
    explicit RenameOutcomes(PassSink& sink) : sink_(sink) {}

    void report(PassEvent event) override;
    RenameFailures take_failures() { return std::move(failures_); }

private:
    PassSink& sink_;
    bool refreshing_ = false;
    RenameFailures failures_;
};

}  // namespace velmora
