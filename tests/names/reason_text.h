#pragma once

#include "names/destination_reasons.h"

#include <string>

namespace velmora {

// Reasons for a test's failure message, one after the other:
// "fixed device_name CON; shown not_utf8 <U+DCE9>".
std::string reason_text(const DestinationReasons& reasons);

}  // namespace velmora
