#include "names/destination_refusals.h"

#include "names/device_names.h"
#include "names/entry_name.h"
#include "names/utf16_length.h"

namespace velmora {
namespace {

// FAT32 keeps a file's size in 32 bits.
constexpr std::uint64_t fat32_size_limit = std::uint64_t{1} << 32;

constexpr char32_t ascii_lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

bool equals_lower(std::u32string_view text, std::u32string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ascii_lower(text[i]) != lower[i]) return false;
    }
    return true;
}

void add_once(std::u32string& text, char32_t c) {
    if (text.find(c) == std::u32string::npos) text.push_back(c);
}

}  // namespace

std::size_t find_vti(std::u32string_view name, std::size_t from) {
    for (std::size_t i = from; i + 5 <= name.size(); ++i) {
        if (equals_lower(name.substr(i, 5), U"_vti_")) return i;
    }
    return std::u32string_view::npos;
}

DestinationReasons name_refusals(std::u32string_view name, Destination destination) {
    const bool onedrive = destination == Destination::onedrive;
    std::u32string bytes;
    std::u32string reserved;
    std::u32string controls;
    for (const char32_t c : name) {
        if (is_escaped_byte(c)) add_once(bytes, c);
        if (is_reserved_character(c)) add_once(reserved, c);
        if (is_control_character(c)) add_once(controls, c);
    }
    DestinationReasons refusals;
    if (!bytes.empty()) refusals.push_back({Refusal::not_utf8, false, bytes, 0});
    if (!reserved.empty()) refusals.push_back({Refusal::reserved_character, false, reserved, 0});
    if (!controls.empty()) refusals.push_back({Refusal::control_character, false, controls, 0});
    if (!name.empty() && (name.back() == U'.' || name.back() == U' ')) {
        refusals.push_back({Refusal::trailing_dot_or_space, false, {}, 0});
    }
    if (onedrive && !name.empty() && name.front() == U' ') {
        refusals.push_back({Refusal::leading_space, false, {}, 0});
    }
    if (onedrive && find_vti(name) != std::u32string_view::npos)
        refusals.push_back({Refusal::vti, false, {}, 0});
    if (const std::size_t length = utf16_length(name); length > destination_name_limit) {
        refusals.push_back({Refusal::too_long, false, {}, length});
    }
    if (const std::size_t device = device_name_length(name, destination); device > 0) {
        refusals.push_back(
            {Refusal::device_name, false, std::u32string(name.substr(0, device)), 0});
    }
    if (const std::optional<Refusal> skipped = never_synced(name, destination)) {
        refusals.push_back({*skipped, false, {}, 0});
    }
    return refusals;
}

std::optional<Refusal> never_synced(std::u32string_view name, Destination destination) {
    if (destination != Destination::onedrive) return std::nullopt;
    if (equals_lower(name, U".lock")) return Refusal::lock_file;
    if (equals_lower(name, U"desktop.ini")) return Refusal::desktop_ini;
    if (name.starts_with(U"~$")) return Refusal::owner_file;
    return std::nullopt;
}

std::optional<DestinationReason> metadata_refusal(Destination destination, EntryType type,
                                                  std::uint64_t size) {
    if (destination != Destination::usb) return std::nullopt;
    if (type == EntryType::symbolic_link) {
        return DestinationReason{Refusal::symbolic_link, false, {}, 0};
    }
    if (type == EntryType::file && size >= fat32_size_limit) {
        return DestinationReason{Refusal::file_too_large, false, {}, size};
    }
    return std::nullopt;
}

}  // namespace velmora
