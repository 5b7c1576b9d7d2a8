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

// Qt text in two passes, counting first, so a call allocates once: a folder
// of 100,000 names that need a fix passes through here row by row.
enum class Filter { none, display };

// The UTF-16 units that code point `c` shows as, or 0 when it is not shown.
std::size_t shown_units(char32_t c, Filter filter) {
    if (filter == Filter::display) {
        c = display_filtered(c);
        if (c == 0) return 0;
    }
    if (is_escaped_byte(c)) return 4;
    if (c > 0xFFFF && c <= 0x10FFFF) return 2;
    return 1;
}

QChar* write_code_point(QChar* out, char32_t c, Filter filter) {
    if (filter == Filter::display) {
        c = display_filtered(c);
        if (c == 0) return out;
        if (breaks_qt_text(c)) c = replacement_character;
    }
    if (is_escaped_byte(c)) {
        static constexpr char hex_digits[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned>(c - 0xDC00);
        *out++ = QLatin1Char('\\');
        *out++ = QLatin1Char('x');
        *out++ = QLatin1Char(hex_digits[byte >> 4]);
        *out++ = QLatin1Char(hex_digits[byte & 0xF]);
    } else if (is_surrogate(c) || c > 0x10FFFF) {
        *out++ = QChar(static_cast<char16_t>(replacement_character));
    } else if (c > 0xFFFF) {
        *out++ = QChar(QChar::highSurrogate(c));
        *out++ = QChar(QChar::lowSurrogate(c));
    } else {
        *out++ = QChar(static_cast<char16_t>(c));
    }
    return out;
}

void append_converted(QString& out, std::u32string_view text, Filter filter) {
    std::size_t length = 0;
    for (const char32_t c : text) length += shown_units(c, filter);
    const qsizetype old_size = out.size();
    out.resize(old_size + static_cast<qsizetype>(length));
    QChar* end = out.data() + old_size;
    for (const char32_t c : text) end = write_code_point(end, c, filter);
}

QString convert(std::u32string_view text, Filter filter) {
    QString out;
    append_converted(out, text, filter);
    return out;
}

}  // namespace

QString to_qstring(std::u32string_view text) {
    return convert(text, Filter::none);
}

QString display_text(std::u32string_view text) {
    return convert(text, Filter::display);
}

void append_display_text(QString& out, std::u32string_view text) {
    append_converted(out, text, Filter::display);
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
