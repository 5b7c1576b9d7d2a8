#pragma once

#include "passes/needs_fix_rows.h"
#include "passes/pass_events.h"

#include <cstddef>
#include <string>
#include <variant>

namespace velmora {

// How far a long pass has got: `done` of `total` entries; while listing, and
// in a tree, whose size is known only at its end, `total` is 0.
struct PassProgress {
    enum class Stage { listing, scanning, renaming, restoring };
    Stage stage = Stage::listing;
    std::size_t done = 0;
    std::size_t total = 0;
};

// The needs-fix list is emptied: a preview begins.
struct ListCleared {};

// A preview has ended: `needing_fix` entries need a fix.
struct PreviewEnded {
    std::size_t needing_fix = 0;
    // Of them, or beside them: entries the destination will still refuse.
    std::size_t still_refused = 0;
};

// The log is emptied: a rename pass or an undo begins.
struct LogCleared {};

// One thing a pass reports: a log line, rows of the needs-fix list in one
// batch, how far it has got, a message box, or a change of the list or the
// log as a whole. Entry names are as they are; the front end filters them.
using PassEvent = std::variant<LogLine, NeedsFixRows, PassProgress, PassBox, ListCleared,
                               PreviewEnded, LogCleared>;

// Where a pass reports what it does, in the order it does it; each outcome is
// reported once. Called on the pass's thread; returns at once, and never
// asks anything back.
class PassSink {
public:
    virtual ~PassSink() = default;
    virtual void report(PassEvent event) = 0;
};

}  // namespace velmora
