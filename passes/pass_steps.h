#pragma once

#include "passes/passes.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The cleaning rules as the passes call them. The public passes use
// sanitize_filename; tests hand in rules that fail.
using CleanName = std::function<std::u32string(std::u32string_view name)>;

void preview_files(PassContext& context, const CleanName& clean_name);
void apply_rename(PassContext& context, const CleanName& clean_name);

// Lists the folder for a pass. When the listing fails, shows the error box and
// returns nothing. Names come back as raw bytes in file-system order.
std::optional<std::vector<std::string>> list_folder(PassContext& context,
                                                    std::u32string_view folder);

// The text of a caught exception as code points.
std::u32string exception_text(const std::exception& exception);

}  // namespace velmora
