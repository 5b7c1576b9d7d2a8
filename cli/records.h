#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One record of the command line's forms for scripts: what --check would do
// to one entry or what --apply did, an error, a warning or the summary.
struct Record {
    std::string_view action;              // "rename", "renamed", "error", "warning" or "summary"
    std::optional<std::string> path;      // the entry's path, exact bytes
    std::optional<std::string> new_name;  // the new name alone, exact bytes
    std::optional<std::string> other;     // a warning's other entry, exact bytes
    std::u32string reason;                // errors and warnings
    std::vector<std::u32string> why;      // "rename": the rules that change the name
    // "warning": what the destination refuses, by its kind ("device_name", ...)
    std::vector<std::string_view> refusals;
    std::uint64_t renamed = 0;  // "summary"
    std::uint64_t errors = 0;   // "summary"
};

// The record as one compact JSON object and a line feed. Names are exact:
// a name field X is a JSON string when its bytes are UTF-8; otherwise X holds
// the text with each byte that is not as U+FFFD, and X_base64 holds the
// exact bytes in base64. Pure.
std::string json_line(const Record& record);

// A rename for -0: the path, a NUL byte, the new name, a NUL byte. Pure.
std::string null_record(const Record& record);

}  // namespace velmora
