#include "window/display_text.h"

#include "names/entry_name.h"

#include <QList>

namespace velmora {

namespace {

constexpr char32_t replacement_character = U'\uFFFD';

bool is_surrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

bool breaks_qt_text(char32_t c) {
    return c == U'\u2028' || c == U'\u2029' || c == U'\uFDD0' || c == U'\uFDD1' || c == U'\uFFFC';
}

void append_code_point(QString& out, char32_t c) {
    if (is_escaped_byte(c)) {
        static constexpr char hex_digits[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned>(c - 0xDC00);
        out += QLatin1String("\\x");
        out += QLatin1Char(hex_digits[byte >> 4]);
        out += QLatin1Char(hex_digits[byte & 0xF]);
    } else if (is_surrogate(c) || c > 0x10FFFF) {
        out += QChar(replacement_character);
    } else if (c > 0xFFFF) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

}  // namespace

std::u32string tk_safe(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0xFFFF) {
            out += replacement_character;
        } else if (c > 0x1F && c != 0x7F) {
            out += c;
        }
    }
    return out;
}

QString to_qstring(std::u32string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char32_t c : text) {
        append_code_point(out, c);
    }
    return out;
}

QString display_text(std::u32string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char32_t c : tk_safe(text)) {
        append_code_point(out, breaks_qt_text(c) ? replacement_character : c);
    }
    return out;
}

std::u32string from_qstring(const QString& text) {
    const QList<uint> code_points = text.toUcs4();
    std::u32string out;
    out.reserve(static_cast<std::size_t>(code_points.size()));
    for (uint c : code_points) {
        out += static_cast<char32_t>(c);
    }
    return out;
}

}  // namespace velmora
