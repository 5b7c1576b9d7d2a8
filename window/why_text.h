#pragma once

#include "names/destination.h"
#include "passes/pass_sink.h"

#include <QString>

namespace velmora {

// The text of a row's reason column in the user's language: each rule that
// changes the name ("‘:’ replaced; trailing spaces removed"), why it is
// numbered, or why it will not be renamed. The rules are worked out from the
// entry's name (the last part of its path), which is why it is asked only
// for the rows shown. Safe to call on any thread.
// With a destination, what it needs changed follows, then what it will still
// refuse.
QString why_text(const NeedsFixRow& row, DestinationChoice destination = {});

}  // namespace velmora
