#include "names/entry_name.h"

#include <cstdint>
#include <cstring>

namespace velmora {
namespace {

constexpr bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence starting at bytes[i], or 0 when the byte
// there does not start one. Overlong forms, encoded surrogates and values above
// U+10FFFF are invalid.
std::size_t valid_sequence_length(std::string_view bytes, std::size_t i, char32_t& code_point) {
    const auto byte_at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte_at(i);
    const std::size_t left = bytes.size() - i;
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (left < 2 || !is_continuation(byte_at(i + 1))) return 0;
        code_point = static_cast<char32_t>(((lead & 0x1Fu) << 6) | (byte_at(i + 1) & 0x3Fu));
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3) return 0;
        const unsigned char second = byte_at(i + 1);
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        if (second < low || second > high || !is_continuation(byte_at(i + 2))) return 0;
        code_point = static_cast<char32_t>(((lead & 0x0Fu) << 12) | ((second & 0x3Fu) << 6) |
                                           (byte_at(i + 2) & 0x3Fu));
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4) return 0;
        const unsigned char second = byte_at(i + 1);
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        if (second < low || second > high || !is_continuation(byte_at(i + 2)) ||
            !is_continuation(byte_at(i + 3))) {
            return 0;
        }
        code_point =
            static_cast<char32_t>(((lead & 0x07u) << 18) | ((second & 0x3Fu) << 12) |
                                  ((byte_at(i + 2) & 0x3Fu) << 6) | (byte_at(i + 3) & 0x3Fu));
        return 4;
    }
    return 0;
}

}  // namespace

char* put_utf8(char* out, char32_t c) {
    const std::uint32_t v = c;
    const auto put = [&](std::uint32_t byte) { *out++ = static_cast<char>(byte); };
    if (v < 0x80) {
        put(v);
    } else if (v < 0x800) {
        put(0xC0 | (v >> 6));
        put(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        put(0xE0 | (v >> 12));
        put(0x80 | ((v >> 6) & 0x3F));
        put(0x80 | (v & 0x3F));
    } else {
        put(0xF0 | (v >> 18));
        put(0x80 | ((v >> 12) & 0x3F));
        put(0x80 | ((v >> 6) & 0x3F));
        put(0x80 | (v & 0x3F));
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    char bytes[4];
    out.append(bytes, put_utf8(bytes, c));
}

std::u32string decode_entry_name(std::string_view bytes) {
    std::u32string name;
    decode_entry_name(bytes, name);
    return name;
}

void decode_entry_name(std::string_view bytes, std::u32string& name) {
    // Never more code points than bytes: written in place, then cut to length.
    name.resize(bytes.size());
    char32_t* const first = name.data();
    char32_t* out = first;
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        // Most names are mostly ASCII: eight such bytes at a time.
        while (size - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080u) != 0) break;
            for (std::size_t k = 0; k < 8; ++k) {
                out[k] = static_cast<unsigned char>(bytes[i + k]);
            }
            out += 8;
            i += 8;
        }
        if (i == size) break;
        char32_t code_point = 0;
        const std::size_t length = valid_sequence_length(bytes, i, code_point);
        if (length == 0) {
            // Every byte of an invalid stretch is held on its own; the bytes after
            // a bad lead byte are continuation bytes, which are invalid alone too.
            *out++ = 0xDC00 + static_cast<unsigned char>(bytes[i]);
            ++i;
        } else {
            *out++ = code_point;
            i += length;
        }
    }
    name.resize(static_cast<std::size_t>(out - first));
}

namespace {

// Writes one code point as bytes at `out`, which has room for 4 bytes;
// returns the end of what it wrote.
char* put_code_point(char* out, char32_t c) {
    if (c < 0x80) {
        *out = static_cast<char>(c);
        return out + 1;
    }
    if (is_escaped_byte(c)) {
        *out = static_cast<char>(c - 0xDC00);
        return out + 1;
    }
    // Not a code point: no byte form exists.
    return put_utf8(out, c > 0x10FFFF ? U'\uFFFD' : c);
}

// Writes `name` as bytes at `out`, which has room for 4 bytes per code point;
// returns the end of what it wrote.
char* put_entry_name(char* out, std::u32string_view name) {
    const char32_t* c = name.data();
    const char32_t* const end = c + name.size();
    while (c != end) {
        // Runs of ASCII four code points at a time, as most names are.
        while (end - c >= 4 && (c[0] | c[1] | c[2] | c[3]) < 0x80) {
            out[0] = static_cast<char>(c[0]);
            out[1] = static_cast<char>(c[1]);
            out[2] = static_cast<char>(c[2]);
            out[3] = static_cast<char>(c[3]);
            out += 4;
            c += 4;
        }
        if (c != end) out = put_code_point(out, *c++);
    }
    return out;
}

}  // namespace

void append_entry_name(std::string& bytes, std::u32string_view name) {
    // Written in place into room for the longest form, then cut to size: one
    // growth of the string instead of a check per byte. Where the string has
    // no such room to spare, exactly the room needed, so that a string sized
    // for what it will hold never grows.
    const std::size_t start = bytes.size();
    const std::size_t longest = 4 * name.size();
    bytes.resize(start + (bytes.capacity() - start >= longest ? longest : encoded_size(name)));
    char* const end = put_entry_name(bytes.data() + start, name);
    bytes.resize(static_cast<std::size_t>(end - bytes.data()));
}

bool is_valid_utf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII eight bytes at a time, as decoding reads them.
        while (bytes.size() - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080u) != 0) break;
            i += 8;
        }
        if (i == bytes.size()) break;
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t code_point = 0;
        const std::size_t length = valid_sequence_length(bytes, i, code_point);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::size_t encoded_size(std::u32string_view name) {
    std::size_t size = 0;
    for (const char32_t c : name) {
        if (c < 0x80 || is_escaped_byte(c)) {
            size += 1;
        } else if (c < 0x800) {
            size += 2;
        } else if (c < 0x10000 || c > 0x10FFFF) {
            size += 3;  // above U+10FFFF: U+FFFD
        } else {
            size += 4;
        }
    }
    return size;
}

std::string encode_entry_name(std::u32string_view name) {
    // Most names fit a buffer on the stack, and their string is then made at
    // its exact length.
    constexpr std::size_t short_name = 128;
    if (name.size() <= short_name) {
        char buffer[4 * short_name];
        return std::string(buffer, put_entry_name(buffer, name));
    }
    std::string bytes;
    append_entry_name(bytes, name);
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace velmora
