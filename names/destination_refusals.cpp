#include "names/destination_refusals.h"

#include "names/device_names.h"
#include "names/entry_name.h"
#include "names/utf16_length.h"
#include "names/windows_1252.h"

#include <array>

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
    for (std::size_t i = name.find(U'_', from);
         i != std::u32string_view::npos && i + 5 <= name.size(); i = name.find(U'_', i + 1)) {
        if (equals_lower(name.substr(i, 5), U"_vti_")) return i;
    }
    return std::u32string_view::npos;
}

bool refuses(std::u32string_view name, Destination destination) {
    if (name.empty()) return false;
    // Refused ASCII characters, and for OneDrive the '_' that may begin "_vti_".
    constexpr auto refused_ascii = [] {
        std::array<std::uint8_t, 128> table{};
        for (char32_t c = 1; c < 128; ++c) {
            table[c] = is_control_character(c) || is_reserved_character(c) ? 1 : 0;
        }
        table[U'_'] = 2;
        return table;
    }();
    const std::uint8_t asked = destination == Destination::onedrive ? 3 : 1;
    std::size_t astral = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t c = name[i];
        if (c < 0x80) {
            if ((refused_ascii[c] & asked) != 0 && (c != U'_' || find_vti(name, i) == i)) {
                return true;
            }
        } else if (c > 0xFFFF) {
            ++astral;
        } else if (is_escaped_byte(c)) {
            return true;
        }
    }
    if (name.back() == U'.' || name.back() == U' ') return true;
    if (name.size() + astral > destination_name_limit) return true;
    if (device_name_length(name, destination) > 0) return true;
    return destination == Destination::onedrive &&
           (name.front() == U' ' || never_synced(name, destination));
}

DestinationReasons name_refusals(std::u32string_view name, Destination destination) {
    if (!refuses(name, destination)) return {};
    const bool onedrive = destination == Destination::onedrive;
    const std::u32string bytes = escaped_bytes(name);
    std::u32string reserved;
    std::u32string controls;
    for (const char32_t c : name) {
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
