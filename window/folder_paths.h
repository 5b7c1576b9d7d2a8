#pragma once

#include <optional>
#include <string>

class QMimeData;

namespace velmora {

// Whether `path` (exact bytes) names a folder, following links as a typed
// path does. Reads the file system.
bool is_folder(const std::string& path);

// The folder that a drag carries, as exact text: exactly one local folder,
// or nothing.
std::optional<std::u32string> dropped_folder(const QMimeData* data);

}  // namespace velmora
