// Feeds arbitrary bytes through the rules for each destination, and checks
// that nothing the destination refuses is left in the new name.
#include "names/destination_fixes.h"
#include "names/destination_refusals.h"
#include "names/entry_name.h"
#include "names/sanitize.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    const std::u32string name =
        decode_entry_name(std::string_view(reinterpret_cast<const char*>(data), size));
    check(name_for_destination(name, {Destination::rules_only, false}).name ==
          sanitize_filename(name));
    for (const Destination destination :
         {Destination::windows, Destination::usb, Destination::onedrive}) {
        check(refuses(name, destination) == !name_refusals(name, destination).empty());
        if (never_synced(name, destination)) {
            check(name_for_destination(name, {destination, false}).name == name);
            continue;
        }
        for (const bool only_refused : {false, true}) {
            const DestinationName ready = name_for_destination(name, {destination, only_refused});
            check(!ready.name.empty());
            // Never-synced names are the user's to rename, as "~$" can be made by a fix.
            if (never_synced(ready.name, destination)) continue;
            check(name_refusals(ready.name, destination).empty());
            for (const DestinationReason& reason : ready.reasons) check(reason.fixed);
            // Only what is refused changes, so a second time changes nothing.
            if (only_refused) {
                check(name_for_destination(ready.name, {destination, true}).name == ready.name);
            }
        }
    }
    return 0;
}
