#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Entry names are held as code points. A byte that is not part of a valid UTF-8
// sequence becomes U+DC00 + byte (U+DC80..U+DCFF) and is written back as that
// same byte, so encode_entry_name(decode_entry_name(b)) == b for every b.
// Pure: neither function touches the disk.
std::u32string decode_entry_name(std::string_view bytes);
// The same into `name`, whose memory is used again.
void decode_entry_name(std::string_view bytes, std::u32string& name);
std::string encode_entry_name(std::u32string_view name);
// The same, added to the end of `bytes`.
void append_entry_name(std::string& bytes, std::u32string_view name);
// Whether `bytes` are valid UTF-8 throughout: whether their name holds no
// escaped byte. Checked without decoding.
bool is_valid_utf8(std::string_view bytes);
// The length of encode_entry_name(name), worked out without making it.
std::size_t encoded_size(std::u32string_view name);

// Adds one code point up to U+10FFFF to `out` as UTF-8, whatever it is.
void append_utf8(std::string& out, char32_t c);
// The same written at `out`, which has room for 4 bytes; returns the end of
// what it wrote.
char* put_utf8(char* out, char32_t c);

// True for the code points that stand for undecodable bytes.
constexpr bool is_escaped_byte(char32_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

}  // namespace velmora
