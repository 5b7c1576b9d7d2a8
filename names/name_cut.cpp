#include "names/name_cut.h"

#include "names/candidates.h"
#include "names/destination_refusals.h"
#include "names/device_names.h"
#include "names/name_parts.h"
#include "names/utf16_length.h"

#include <limits>

namespace velmora {
namespace {

constexpr std::u32string_view default_base = U"untitled";

// The longest start of `text` of at most `max_units` UTF-16 units, and of at
// least `min_count` code points.
std::u32string_view leading_units(std::u32string_view text, std::size_t max_units,
                                  std::size_t min_count) {
    std::size_t count = 0;
    std::size_t units = 0;
    while (count < text.size()) {
        const std::size_t next = units + (text[count] > 0xFFFF ? 2 : 1);
        if (next > max_units && count >= min_count) break;
        units = next;
        ++count;
    }
    return text.substr(0, count);
}

std::u32string_view without_trailing_dots_and_spaces(std::u32string_view text) {
    while (!text.empty() && (text.back() == U'.' || text.back() == U' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::u32string cut_name(std::u32string_view name, std::size_t max_units, std::size_t min_base,
                        Destination destination) {
    if (utf16_length(name) <= max_units) return std::u32string(name);
    ExtensionSplit split = split_extension(name);
    // No name may keep an extension that alone is too long for a name.
    if (utf16_length(split.extension) >= destination_name_limit) split = {name, {}};
    const std::size_t extension_units = utf16_length(split.extension);
    const auto cut_to = [&](std::size_t room) {
        std::u32string_view base =
            without_trailing_dots_and_spaces(leading_units(split.base, room, min_base));
        // A base of dots and spaces alone would leave a hidden name or none.
        if (base.empty()) base = leading_units(default_base, room, 1);
        std::u32string cut(base);
        cut.append(split.extension);
        return mark_device_name(cut, destination);
    };
    const std::size_t room = max_units > extension_units ? max_units - extension_units : 0;
    std::u32string cut = cut_to(room);
    // The '_' after a device name the cut uncovers may not fit: one code point
    // fewer leaves a part that is no device name.
    if (utf16_length(cut) > max_units && room > 1) cut = cut_to(room - 1);
    return cut;
}

FreeName cut_free_name(std::u32string_view name, std::size_t max_units, std::size_t min_base,
                       Destination destination, const NameTaken& taken) {
    for (std::uint64_t number = 0; number < std::numeric_limits<std::uint64_t>::max(); ++number) {
        // The number's own units are taken off the room for the base.
        const std::size_t suffix_units = utf16_length(candidate_name(U"", number));
        const std::size_t room = max_units > suffix_units ? max_units - suffix_units : 0;
        std::u32string candidate =
            candidate_name(cut_name(name, room, min_base, destination), number);
        if (!taken(candidate)) return {std::move(candidate), number};
    }
    return {std::u32string(name), 0};
}

}  // namespace velmora
