#pragma once

#include "names/candidates.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Returns directory joined with the first candidate of `name` that names no
// existing entry. Reads the disk (lstat, links are not followed) but never
// writes; a test that cannot be made counts as free.
std::u32string unique_path(std::u32string_view directory, std::u32string_view name);

// Whether an entry exists at a path given as raw bytes.
using EntryExists = std::function<bool(const std::string& path_bytes)>;

// The same search with the existence test supplied by the caller.
std::u32string unique_path(std::u32string_view directory, std::u32string_view name,
                           const EntryExists& exists);

// lstat-based existence test used by unique_path: true unless lstat fails.
bool entry_exists(const std::string& path_bytes);

}  // namespace velmora
