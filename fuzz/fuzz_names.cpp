// Feeds arbitrary bytes through decoding, cleaning and encoding, and checks the
// properties every clean name must have.
#include "names/entry_name.h"
#include "names/sanitize.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

bool is_forbidden(char32_t c) {
    return c <= 0x1F || c == 0x7F || c == U':' || c == 0xFF1A || c == U'/' || c == U'\\' ||
           c == 0x2215 || c == 0x2044 || c == 0x29F8 || c == 0x29F9 || c == 0xFF0F || c == 0xFF3C ||
           c == U'<' || c == U'>' || c == U'"' || c == U'|' || c == U'?' || c == U'*' ||
           c == U'#' || c == 0x201C || c == 0x201D || c == 0x2018 || c == 0x2019;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u32string name = velmora::decode_entry_name(bytes);
    check(velmora::encode_entry_name(name) == bytes);

    const std::u32string clean = velmora::sanitize_filename(name);
    const std::u32string normalized = velmora::normalize_nfkc(name);
    if (!normalized.empty() && normalized.front() == U'.') {
        check(clean == normalized);  // hidden names are only normalized
        return 0;
    }
    check(!clean.empty());
    for (const char32_t c : clean) check(!is_forbidden(c));
    check(clean.back() != U'.' && clean.back() != U' ');
    // Escaped bytes are carried through unchanged and in order.
    std::u32string escaped_in, escaped_out;
    for (const char32_t c : name) {
        if (velmora::is_escaped_byte(c)) escaped_in.push_back(c);
    }
    for (const char32_t c : clean) {
        if (velmora::is_escaped_byte(c)) escaped_out.push_back(c);
    }
    if (normalized.size() <= 240) check(escaped_in == escaped_out);
    return 0;
}
