#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

// A field of a summary or of a listed pass: a count, a truth or an English text.
struct RecordField {
    std::string_view key;
    std::variant<std::uint64_t, bool, std::u32string> value;
};

// One record of the command line's forms for scripts: what --check would do
// to one entry, what --apply or --undo did, an error, a warning, a pass the
// journal keeps or the summary.
struct Record {
    std::string_view
        action;  // "rename", "renamed", "restored", "error", "warning", "pass", "summary"
    std::optional<std::string> path{};      // the entry's path, exact bytes
    std::optional<std::string> new_name{};  // the new name alone, exact bytes
    std::optional<std::string> other{};     // a warning's other entry, exact bytes
    std::optional<std::string> folder{};    // "pass": its folder, exact bytes
    std::u32string reason{};                // errors and warnings
    int error_number = 0;                   // errors: the system's error number, 0 when none
    std::vector<std::u32string> why{};      // "rename": the rules that change the name
    std::vector<RecordField> fields{};      // "summary" and "pass": their counts and states
    // "warning": what the destination refuses, by its kind ("device_name", ...)
    std::vector<std::string_view> refusals{};
};

// The record as one compact JSON object and a line feed. Names are exact:
// a name field X is a JSON string when its bytes are UTF-8; otherwise X holds
// the text with each byte that is not as U+FFFD, and X_base64 holds the
// exact bytes in base64. An error with a system error number carries it as
// "errno" and its symbolic name ("EACCES") as "error". Pure.
std::string json_line(const Record& record);

// A rename for -0: the path, a NUL byte, the new name, a NUL byte. Pure.
std::string null_record(const Record& record);

}  // namespace velmora
