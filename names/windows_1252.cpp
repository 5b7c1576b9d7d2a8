#include "names/windows_1252.h"

#include "names/entry_name.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

// Bytes 0x80..0x9F; from 0xA0 on, Windows-1252 is Latin-1, byte for code point.
constexpr char32_t undefined = U'-';
constexpr std::array<char32_t, 32> from_0x80 = {
    U'\u20AC', undefined, U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', undefined, U'\u017D', undefined,
    undefined, U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', undefined, U'\u017E', U'\u0178',
};

constexpr char32_t windows_1252(char32_t byte) {
    return byte < 0xA0 ? from_0x80[byte - 0x80] : byte;
}

}  // namespace

std::u32string read_as_windows_1252(std::u32string_view name) {
    std::u32string read(name);
    for (char32_t& c : read) {
        if (is_escaped_byte(c)) c = windows_1252(c - 0xDC00);
    }
    return read;
}

bool has_escaped_bytes(std::u32string_view name) {
    return std::any_of(name.begin(), name.end(), is_escaped_byte);
}

std::u32string escaped_bytes(std::u32string_view name) {
    std::u32string bytes;
    for (const char32_t c : name) {
        if (is_escaped_byte(c) && bytes.find(c) == std::u32string::npos) bytes.push_back(c);
    }
    return bytes;
}

}  // namespace velmora
