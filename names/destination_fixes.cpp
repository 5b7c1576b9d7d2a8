#include "names/destination_fixes.h"

#include "names/destination_refusals.h"
#include "names/device_names.h"
#include "names/name_cut.h"
#include "names/sanitize.h"
#include "names/utf16_length.h"
#include "names/windows_1252.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr std::u32string_view default_name = U"untitled";

void add_once(std::u32string& text, char32_t c) {
    if (text.find(c) == std::u32string::npos) text.push_back(c);
}

bool only_dots_and_spaces(std::u32string_view name) {
    return std::all_of(name.begin(), name.end(), [](char32_t c) { return c == U'.' || c == U' '; });
}

void remove_leading_spaces(std::u32string& name, DestinationReasons& reasons) {
    const std::size_t first = name.find_first_not_of(U' ');
    if (first == 0) return;
    reasons.push_back({Refusal::leading_space, true, {}, 0});
    if (first == std::u32string::npos) {
        reasons.push_back({Refusal::nothing_left, true, {}, 0});
        name = default_name;
        return;
    }
    name.erase(0, first);
}

// Only the underscores change, so the letters keep their case.
void replace_vti(std::u32string& name, DestinationReasons& reasons) {
    std::size_t at = find_vti(name);
    if (at == std::u32string::npos) return;
    reasons.push_back({Refusal::vti, true, {}, 0});
    for (; at != std::u32string::npos; at = find_vti(name, at + 5)) {
        name[at] = U'-';
        name[at + 4] = U'-';
    }
}

std::u32string fix_refused(std::u32string cleaned, Destination destination,
                           DestinationReasons& reasons) {
    // The cleaning rules leave a hidden name as normalization made it.
    std::u32string fixed = remove_refused_characters(std::move(cleaned), reasons);
    if (destination == Destination::onedrive) {
        remove_leading_spaces(fixed, reasons);
        replace_vti(fixed, reasons);
    }
    if (const std::size_t device = device_name_length(fixed, destination); device > 0) {
        reasons.push_back({Refusal::device_name, true, fixed.substr(0, device), 0});
        fixed.insert(device, 1, U'_');
    }
    if (const std::size_t length = utf16_length(fixed); length > destination_name_limit) {
        reasons.push_back({Refusal::too_long, true, {}, length});
        fixed = cut_name(fixed, destination_name_limit, 1, destination);
    }
    return fixed;
}

template <bool explain>
DestinationName make_ready(std::u32string_view name, DestinationChoice choice) {
    DestinationName ready;
    const Destination destination = choice.destination;
    if (destination == Destination::rules_only) {
        if constexpr (explain) {
            ExplainedName explained = explain_cleaning(name);
            ready.name = std::move(explained.clean);
            ready.cleaning = std::move(explained.reasons);
        } else {
            ready.name = sanitize_filename(name);
        }
        ready.reasons = name_refusals(ready.name, destination);
        return ready;
    }
    if (never_synced(name, destination)) {
        ready.name = std::u32string(name);
        ready.reasons = name_refusals(name, destination);
        return ready;
    }

    std::u32string read;
    if (has_escaped_bytes(name)) {
        ready.reasons.push_back({Refusal::not_utf8, true, escaped_bytes(name), 0});
        read = read_as_windows_1252(name);
        name = read;
    }
    std::u32string cleaned;
    if (choice.only_refused) {
        cleaned = remove_refused_characters(std::u32string(name), ready.reasons);
    } else if constexpr (explain) {
        ExplainedName explained = explain_cleaning(name);
        cleaned = std::move(explained.clean);
        ready.cleaning = std::move(explained.reasons);
    } else {
        cleaned = sanitize_filename(name);
    }
    if (cleaned.empty() || refuses(cleaned, destination)) {
        ready.name = fix_refused(std::move(cleaned), destination, ready.reasons);
        // What no fix could help, such as a name the cut cannot bring under the limit.
        DestinationReasons left = name_refusals(ready.name, destination);
        ready.reasons.insert(ready.reasons.end(), left.begin(), left.end());
    } else {
        ready.name = std::move(cleaned);
    }
    return ready;
}

}  // namespace

std::u32string remove_refused_characters(std::u32string name, DestinationReasons& reasons) {
    const bool refused_character = std::any_of(name.begin(), name.end(), [](char32_t c) {
        return is_control_character(c) || is_reserved_character(c);
    });
    if (!refused_character && !name.empty() && name.back() != U'.' && name.back() != U' ') {
        return name;
    }
    std::u32string reserved;
    std::u32string controls;
    std::size_t kept = 0;
    for (const char32_t c : name) {
        if (is_control_character(c)) {
            add_once(controls, c);
        } else if (is_reserved_character(c)) {
            add_once(reserved, c);
            name[kept++] = U'-';
        } else {
            name[kept++] = c;
        }
    }
    name.resize(kept);
    if (!reserved.empty()) {
        reasons.push_back({Refusal::reserved_character, true, std::move(reserved), 0});
    }
    if (!controls.empty()) {
        reasons.push_back({Refusal::control_character, true, std::move(controls), 0});
    }
    if (only_dots_and_spaces(name)) {
        reasons.push_back({Refusal::nothing_left, true, {}, 0});
        return std::u32string(default_name);
    }
    const std::size_t end = name.find_last_not_of(U". ") + 1;
    if (end < name.size()) {
        reasons.push_back({Refusal::trailing_dot_or_space, true, {}, 0});
        name.resize(end);
    }
    return name;
}

std::u32string fix_for_destination(std::u32string cleaned, Destination destination,
                                   DestinationReasons& reasons) {
    if (destination == Destination::rules_only) return cleaned;
    if (!cleaned.empty() && !refuses(cleaned, destination)) return cleaned;
    return fix_refused(std::move(cleaned), destination, reasons);
}

DestinationName name_for_destination(std::u32string_view name, DestinationChoice choice) {
    return make_ready<false>(name, choice);
}

DestinationName explain_for_destination(std::u32string_view name, DestinationChoice choice) {
    return make_ready<true>(name, choice);
}

}  // namespace velmora
