#include "cli/destination_words.h"

#include "names/windows_names.h"

#include <cstdio>

namespace velmora {

namespace {

std::u32string decimal_text(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    return std::u32string(digits.begin(), digits.end());
}

// Each character quoted, one after the other: "‘:’, ‘?’".
std::u32string quoted_characters(std::u32string_view text) {
    std::u32string quoted;
    for (const char32_t c : text) {
        if (!quoted.empty()) quoted += U", ";
        quoted += U'\u2018';
        quoted += c;
        quoted += U'\u2019';
    }
    return quoted;
}

// "U+0009, U+000A", each control character by its code.
std::u32string control_codes(std::u32string_view text) {
    std::u32string codes;
    for (const char32_t c : text) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        if (!codes.empty()) codes += U", ";
        for (const char* p = code; *p != '\0'; ++p) codes += static_cast<char32_t>(*p);
    }
    return codes;
}

// A size in GiB with one decimal: "4.5 GiB".
std::u32string gibibytes(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f GiB",
                  static_cast<double>(bytes) / (1024.0 * 1024.0 * 1024.0));
    return std::u32string(text, text + std::char_traits<char>::length(text));
}

std::u32string controls_noun(std::u32string_view text) {
    return text.size() > 1 ? U"control characters " : U"control character ";
}

}  // namespace

std::u32string fixed_words(const DestinationReason& reason) {
    switch (reason.refusal) {
        case Refusal::not_utf8:
            return U"bytes not UTF-8, read as Windows-1252";
        case Refusal::reserved_character:
            return quoted_characters(reason.text) + (reason.text.size() > 1
                                                         ? U" replaced: Windows refuses them"
                                                         : U" replaced: Windows refuses it");
        case Refusal::control_character:
            return controls_noun(reason.text) + control_codes(reason.text) + U" removed";
        case Refusal::trailing_dot_or_space:
            return U"trailing dots and spaces removed: Windows refuses them";
        case Refusal::leading_space:
            return U"leading spaces removed: OneDrive refuses them";
        case Refusal::nothing_left:
            return U"nothing left: named \u2018untitled\u2019";
        case Refusal::vti:
            return U"\u2018_vti_\u2019 made \u2018-vti-\u2019: OneDrive refuses it";
        case Refusal::too_long:
            return U"shortened: " + decimal_text(reason.count) +
                   U" UTF-16 units, Windows takes 255";
        case Refusal::device_name:
            return U"Windows takes " + reason.text + U" for a device: \u2018_\u2019 added";
        case Refusal::case_clash:
            return U"Windows takes it for " + reason.text + U": numbered (" +
                   decimal_text(reason.count) + U")";
        case Refusal::path_too_long:
            return U"path " + decimal_text(reason.count) +
                   U" characters too long at the destination: names on it shortened";
        case Refusal::lock_file:
        case Refusal::desktop_ini:
        case Refusal::owner_file:
        case Refusal::file_too_large:
        case Refusal::symbolic_link:
            break;  // never fixed: shown
    }
    return shown_words(reason);
}

std::u32string shown_words(const DestinationReason& reason) {
    switch (reason.refusal) {
        case Refusal::not_utf8:
            return U"bytes not UTF-8: Windows refuses them";
        case Refusal::reserved_character:
            return U"Windows refuses " + quoted_characters(reason.text);
        case Refusal::control_character:
            return U"Windows refuses " + controls_noun(reason.text) + control_codes(reason.text);
        case Refusal::trailing_dot_or_space:
            return U"Windows refuses a name ending with a dot or space";
        case Refusal::leading_space:
            return U"OneDrive refuses a name beginning with a space";
        case Refusal::nothing_left:
            return U"nothing left: named \u2018untitled\u2019";
        case Refusal::vti:
            return U"OneDrive refuses \u2018_vti_\u2019 in a name";
        case Refusal::too_long:
            return U"longer than 255 UTF-16 units (" + decimal_text(reason.count) + U")";
        case Refusal::device_name:
            return U"Windows takes " + reason.text + U" for a device";
        case Refusal::case_clash:
            return U"Windows takes it for " + reason.text;
        case Refusal::path_too_long:
            return U"path " + decimal_text(reason.count) +
                   U" characters too long at the destination: shorten a folder above it";
        case Refusal::lock_file:
            return U"OneDrive never syncs .lock";
        case Refusal::desktop_ini:
            return U"OneDrive never syncs desktop.ini";
        case Refusal::owner_file:
            return U"OneDrive never syncs names beginning ~$";
        case Refusal::file_too_large:
            return U"FAT32 holds no file of 4 GiB or more (" + gibibytes(reason.count) + U")";
        case Refusal::symbolic_link:
            return U"FAT32 holds no symbolic links";
    }
    return U"refused";
}

std::vector<RefusalWarning> refusal_warnings(const RefusedEntry& entry, Destination destination,
                                             std::u32string_view relative_folder, bool only_new) {
    std::vector<RefusalWarning> warnings;
    if (destination != Destination::rules_only) {
        RefusalWarning warning;
        for (const DestinationReason& reason : entry.reasons) {
            if (!warning.text.empty()) warning.text += U"; ";
            warning.text += shown_words(reason);
            warning.refusals.push_back(refusal_key(reason.refusal));
            if (reason.refusal == Refusal::case_clash) warning.other = reason.text;
        }
        warnings.push_back(std::move(warning));
        return warnings;
    }
    // Without a destination, the words --check has always had.
    RefusalWarning own;
    RefusalWarning clash;
    std::vector<RefusalWarning> others;
    for (const DestinationReason& reason : entry.reasons) {
        switch (reason.refusal) {
            case Refusal::reserved_character:
            case Refusal::control_character:
            case Refusal::trailing_dot_or_space:
            case Refusal::too_long:
            case Refusal::device_name:
                own.refusals.push_back(refusal_key(reason.refusal));
                break;
            case Refusal::case_clash:
                clash.text = U"Windows takes it for " + std::u32string(relative_folder) +
                             reason.text + U" (names differ only in letter case)";
                clash.refusals.push_back(refusal_key(reason.refusal));
                clash.other = reason.text;
                break;
            default:
                others.push_back({shown_words(reason), {refusal_key(reason.refusal)}, {}});
                break;
        }
    }
    if (!only_new && !own.refusals.empty()) {
        own.text = U"Windows refuses this name: ";
        const std::vector<WindowsRefusal> refusals = windows_refusals(entry.name);
        for (std::size_t i = 0; i < refusals.size(); ++i) {
            if (i > 0) own.text += U", ";
            own.text += describe(refusals[i]);
        }
        warnings.push_back(std::move(own));
    }
    if (!only_new && !clash.text.empty()) warnings.push_back(std::move(clash));
    for (RefusalWarning& other : others) warnings.push_back(std::move(other));
    return warnings;
}

void add_refusal_warnings(const DestinationFolder& folder, Destination destination,
                          std::u32string_view shown_folder,
                          const std::function<std::string(std::u32string_view)>& record_path,
                          const std::unordered_set<std::string_view>* warned, bool only_new,
                          std::vector<PendingWarning>& warnings) {
    for (const RefusedEntry& entry : folder.refused()) {
        if (warned != nullptr && !warned->contains(entry.listed)) continue;
        for (RefusalWarning& warning :
             refusal_warnings(entry, destination, shown_folder, only_new)) {
            PendingWarning pending;
            pending.text =
                U"WARNING: " + std::u32string(shown_folder) + entry.name + U": " + warning.text;
            pending.record.action = "warning";
            pending.record.path = record_path(entry.name);
            pending.record.reason = std::move(warning.text);
            pending.record.refusals = std::move(warning.refusals);
            if (!warning.other.empty()) pending.record.other = record_path(warning.other);
            warnings.push_back(std::move(pending));
        }
    }
}

void show_warnings(Terminal& terminal, const std::vector<PendingWarning>& warnings,
                   Outcome& outcome) {
    for (const PendingWarning& warning : warnings) {
        if (terminal.records_everything()) {
            terminal.record(warning.record);
        } else {
            terminal.print(warning.text, LineKind::warning);
        }
    }
    if (!warnings.empty()) outcome.warnings = true;
    outcome.warning_count += warnings.size();
}

}  // namespace velmora
