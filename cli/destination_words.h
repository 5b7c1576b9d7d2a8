#pragma once

#include "cli/commands.h"
#include "cli/records.h"
#include "cli/terminal.h"
#include "names/destination.h"
#include "names/destination_reasons.h"
#include "passes/destination_plan.h"

#include <functional>
#include <unordered_set>

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The command line's English words for what a destination refuses: for a
// fix made ("Windows takes CON for a device: '_' added") and for what is
// only shown ("Windows takes CON for a device").
std::u32string fixed_words(const DestinationReason& reason);
std::u32string shown_words(const DestinationReason& reason);

// One warning about an entry the destination will still refuse: the text
// after "WARNING: PATH: ", and the kinds of refusal for a record.
struct RefusalWarning {
    std::u32string text;
    std::vector<std::string_view> refusals;
    std::u32string other;  // a case clash's kept entry, by name
};

// The warnings of a refused entry. With a destination, one with every
// reason; without, as --check has always worded them: the name's own
// refusals in one warning ("Windows refuses this name: reserved device
// name"), a case clash in another ("Windows takes it for OTHER (names differ
// only in letter case)"), and one for each other reason. `only_new` leaves
// out the two that --check finds itself without a destination.
std::vector<RefusalWarning> refusal_warnings(const RefusedEntry& entry, Destination destination,
                                             std::u32string_view relative_folder, bool only_new);

// A warning, kept until the renames of its PATH are all out.
struct PendingWarning {
    std::u32string text;
    Record record;
};

// The warnings of every entry `folder` will still refuse, each named as
// `shown_folder` and the entry's name, and recorded by `record_path`;
// only the entries in `warned` when it is not null.
void add_refusal_warnings(const DestinationFolder& folder, Destination destination,
                          std::u32string_view shown_folder,
                          const std::function<std::string(std::u32string_view)>& record_path,
                          const std::unordered_set<std::string_view>* warned, bool only_new,
                          std::vector<PendingWarning>& warnings);

// Prints the warnings, or their records, and notes that there were some.
void show_warnings(Terminal& terminal, const std::vector<PendingWarning>& warnings,
                   Outcome& outcome);

}  // namespace velmora
