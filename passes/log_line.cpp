#include "passes/pass_steps.h"
#include "passes/pass_view.h"

#include <initializer_list>
#include <string_view>

namespace velmora {

namespace {

// The parts one after the other, in a string made once at its size: the
// line of each renamed entry is built this way.
std::u32string joined(std::initializer_list<std::u32string_view> parts) {
    std::size_t size = 0;
    for (const std::u32string_view part : parts) size += part.size();
    std::u32string text;
    text.reserve(size);
    for (const std::u32string_view part : parts) text += part;
    return text;
}

}  // namespace

LogTag LogLine::tag() const {
    switch (kind) {
        case Kind::renamed:
        case Kind::restored:
            return LogTag::success;
        case Kind::error:
        case Kind::sanitize_error:
        case Kind::preview_error:
        case Kind::error_note:
            return LogTag::error;
        case Kind::stopped:
        case Kind::stopped_listing:
        case Kind::stopped_tree:
        case Kind::renamed_summary:
        case Kind::restored_summary:
            return LogTag::summary;
        case Kind::not_entered:
        case Kind::left_out:
        case Kind::note:
        case Kind::still_refused:
            return LogTag::note;
    }
    return LogTag::none;
}

std::u32string english_text(const LogLine& line) {
    switch (line.kind) {
        case LogLine::Kind::renamed:
            return joined({U"Renamed: ", line.name, U"  \u2192  ", line.other});
        case LogLine::Kind::restored:
            return joined({U"Restored: ", line.name, U"  \u2192  ", line.other});
        case LogLine::Kind::error:
            return U"ERROR: " + line.name + U" (" + line.detail + U")";
        case LogLine::Kind::sanitize_error:
            return U"SANITIZE ERROR: " + line.name + U" (" + line.detail + U")";
        case LogLine::Kind::preview_error:
            return U"PREVIEW ERROR on " + line.name + U": " + line.detail;
        case LogLine::Kind::not_entered:
            return U"Not entered: " + line.name + U" (" + line.detail + U")";
        case LogLine::Kind::stopped:
            return U"Stopped after " + grouped(line.count) + U" of " + grouped(line.total) +
                   U" entries.";
        case LogLine::Kind::stopped_listing:
            return U"Stopped while listing the folder, after " + grouped(line.count) + U" entries.";
        case LogLine::Kind::stopped_tree:
            return U"Stopped after " + grouped(line.count) + U" entries.";
        case LogLine::Kind::left_out:
            return U"Left out: " + grouped(line.count) +
                   (line.count == 1 ? U" entry" : U" entries");
        case LogLine::Kind::renamed_summary:
            // With a note on the pass as a whole, such as a journal that failed.
            return U"--- " + decimal(line.count) + U" Files Renamed. Errors: " +
                   decimal(line.total) + U" ---" +
                   (line.detail.empty() ? U"" : U" (" + line.detail + U")");
        case LogLine::Kind::restored_summary:
            return U"--- " + decimal(line.count) + U" Files Restored. Errors: " +
                   decimal(line.total) + U" ---";
        case LogLine::Kind::note:
        case LogLine::Kind::error_note:
            return line.detail;
        case LogLine::Kind::still_refused:
            return joined({U"WARNING: ", line.name, U": the destination still refuses it"});
    }
    return line.detail;
}

void PassView::log_line(const LogLine& line) {
    log_message(english_text(line), line.tag());
}

void PassView::set_status_line(const LogLine& line) {
    set_status(english_text(line));
}

}  // namespace velmora
