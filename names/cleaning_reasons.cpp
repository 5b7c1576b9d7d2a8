#include "names/cleaning_reasons.h"

#include "names/character_category.h"
#include "names/entry_name.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {

bool is_visible(char32_t c) {
    // Neither the list nor a terminal shows characters above U+FFFF.
    return c <= 0xFFFF && !shows_no_mark(c);
}

std::u32string code_point(char32_t c) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "U+%04X", static_cast<unsigned>(c));
    return decode_entry_name(digits);
}

// A text as a reason shows it: as it is when every character can be seen,
// else every character as its code point.
std::u32string shown_text(std::u32string_view text) {
    if (std::all_of(text.begin(), text.end(), is_visible)) return std::u32string(text);
    std::u32string shown;
    for (const char32_t c : text) {
        if (!shown.empty()) shown.push_back(U' ');
        shown += code_point(c);
    }
    return shown;
}

std::u32string quoted(char32_t c) {
    std::u32string text(1, U'\u2018');
    text += shown_character(c);
    text += U'\u2019';
    return text;
}

}  // namespace

bool CleaningReasons::has(CleaningRule rule) const {
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

void CleaningReasons::add(CleaningRule rule) {
    if (!has(rule)) rules.push_back(rule);
}

std::u32string shown_character(char32_t c) {
    return is_visible(c) ? std::u32string(1, c) : code_point(c);
}

std::vector<std::u32string> describe_reasons(const CleaningReasons& reasons) {
    std::vector<std::u32string> texts;
    for (const CleaningRule rule : reasons.rules) {
        switch (rule) {
            case CleaningRule::compatibility_folded:
                texts.push_back(U"compatibility form folded (" + shown_text(reasons.folded_from) +
                                U" \u2192 " + shown_text(reasons.folded_to) + U")");
                break;
            case CleaningRule::composed:
                texts.push_back(U"letters and accents composed");
                break;
            case CleaningRule::control_removed: {
                std::u32string list;
                for (const char32_t c : reasons.controls) {
                    if (!list.empty()) list += U", ";
                    list += code_point(c);
                }
                texts.push_back((reasons.controls.size() == 1 ? U"control character "
                                                              : U"control characters ") +
                                list + U" removed");
                break;
            }
            case CleaningRule::replaced: {
                std::u32string list;
                for (const char32_t c : reasons.replaced) {
                    if (!list.empty()) list += U", ";
                    list += quoted(c);
                }
                texts.push_back(list + U" replaced");
                break;
            }
            case CleaningRule::quotes_straightened:
                texts.push_back(U"typographic quotes straightened");
                break;
            case CleaningRule::spacing_tidied:
                texts.push_back(U"spacing tidied");
                break;
            case CleaningRule::leading_hyphens_removed:
                texts.push_back(U"leading hyphens removed");
                break;
            case CleaningRule::trailing_dots_removed:
                texts.push_back(U"trailing dots removed");
                break;
            case CleaningRule::trailing_spaces_removed:
                texts.push_back(U"trailing spaces removed");
                break;
            case CleaningRule::hyphens_joined:
                texts.push_back(U"double hyphens joined");
                break;
            case CleaningRule::dots_joined:
                texts.push_back(U"repeated dots joined");
                break;
            case CleaningRule::untitled:
                texts.push_back(U"nothing left: named \u2018untitled\u2019");
                break;
            case CleaningRule::shortened:
                texts.push_back(U"shortened to 240 characters");
                break;
        }
    }
    return texts;
}

}  // namespace velmora
