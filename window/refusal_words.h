#pragma once

#include "names/destination_reasons.h"

#include <QString>

namespace velmora {

// What a destination refuses in an entry, in the user's language: what was
// done about it when the new name fixes it ("Windows takes CON for a device:
// ‘_’ added"), else what the destination will do with it ("Windows takes CON
// for a device"). Safe to call on any thread.
QString refusal_words(const DestinationReason& reason);

// Every reason of an entry, one after the other ("…; …").
QString refusal_words(const DestinationReasons& reasons);

}  // namespace velmora
