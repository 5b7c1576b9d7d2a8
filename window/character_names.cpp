#include "window/character_names.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

class CharacterNames {
    Q_DECLARE_TR_FUNCTIONS(CharacterNames)

public:
    static QString of(char32_t c);
};

QString CharacterNames::of(char32_t c) {
    switch (c) {
        case U'\t':
            return tr("tab");
        case U'\n':
            return tr("line feed");
        case U'\r':
            return tr("carriage return");
        case U' ':
            return tr("space");
        case U'\u00A0':
            return tr("no-break space");
        case U'\u00AD':
            return tr("soft hyphen");
        case U'\u2002':
            return tr("en space");
        case U'\u2003':
            return tr("em space");
        case U'\u2009':
            return tr("thin space");
        case U'\u200B':
            return tr("zero-width space");
        case U'\u200C':
            return tr("zero-width non-joiner");
        case U'\u200D':
            return tr("zero-width joiner");
        case U'\u200E':
            return tr("left-to-right mark");
        case U'\u200F':
            return tr("right-to-left mark");
        case U'\u202A':
            return tr("left-to-right embedding");
        case U'\u202B':
            return tr("right-to-left embedding");
        case U'\u202C':
            return tr("pop directional formatting");
        case U'\u202D':
            return tr("left-to-right override");
        case U'\u202E':
            return tr("right-to-left override");
        case U'\u202F':
            return tr("narrow no-break space");
        case U'\u2060':
            return tr("word joiner");
        case U'\u2066':
            return tr("left-to-right isolate");
        case U'\u2067':
            return tr("right-to-left isolate");
        case U'\u2068':
            return tr("first strong isolate");
        case U'\u2069':
            return tr("pop directional isolate");
        case U'\u3000':
            return tr("ideographic space");
        case U'\uFEFF':
            return tr("zero-width no-break space");
        default:
            return {};
    }
}

}  // namespace

QString character_name(char32_t c) {
    return CharacterNames::of(c);
}

QString named_characters_in(std::u32string_view text) {
    std::vector<char32_t> seen;
    QStringList names;
    for (const char32_t c : text) {
        // A plain space is what it looks like.
        if (c == U' ' || std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
        const QString name = character_name(c);
        if (name.isEmpty()) continue;
        seen.push_back(c);
        names.append(name);
    }
    //: Separates the names of characters in a list.
    return names.join(CharacterNames::tr(", "));
}

}  // namespace velmora
