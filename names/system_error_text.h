#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The C library's English message for an error number, whatever the locale.
std::u32string error_message(int error_number);

// A path between quotes, with backslash escapes for the quote, the backslash
// and every character that is not printable.
std::u32string quote_path(std::u32string_view path);

// "[Errno N] message: 'path'".
std::u32string system_error_text(int error_number, std::u32string_view path);

// "[Errno N] message: 'path' -> 'second_path'".
std::u32string system_error_text(int error_number, std::u32string_view path,
                                 std::u32string_view second_path);

}  // namespace velmora
