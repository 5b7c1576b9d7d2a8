#include "window/rename_outcomes.h"

#include "names/entry_name.h"

#include <utility>
#include <variant>

namespace velmora {

void RenameOutcomes::report(PassEvent event) {
    // The list is cleared once the renames are done, as the refresh begins.
    if (std::holds_alternative<ListCleared>(event)) refreshing_ = true;
    if (auto* line = std::get_if<LogLine>(&event); line != nullptr) {
        if (refreshing_ && line->tag() == LogTag::error) {
            line->not_counted = true;
        } else if (!refreshing_ && !line->folder_itself &&
                   (line->kind == LogLine::Kind::error ||
                    line->kind == LogLine::Kind::sanitize_error)) {
            failures_.insert_or_assign(encode_entry_name(line->name), line->why);
        }
    }
    sink_.report(std::move(event));
}

}  // namespace velmora
