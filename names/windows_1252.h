#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Each byte of `name` that is not UTF-8 (held as U+DC80..U+DCFF) replaced by
// the character Windows-1252 gives it, as names from archives and disks
// written on Windows mean them; the five bytes Windows-1252 leaves undefined
// (0x81 0x8D 0x8F 0x90 0x9D) become '-'. Every other code point stays. Pure.
std::u32string read_as_windows_1252(std::u32string_view name);

// Whether `name` holds a byte that is not UTF-8.
bool has_escaped_bytes(std::u32string_view name);

// Each byte of `name` that is not UTF-8, once, in the order they first come.
std::u32string escaped_bytes(std::u32string_view name);

}  // namespace velmora
