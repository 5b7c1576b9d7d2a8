#include "tests/names/printable.h"

#include <cstdio>

namespace velmora {

std::string printable(std::u32string_view name) {
    std::string out;
    for (const char32_t c : name) {
        if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "<U+%04X>", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

}  // namespace velmora
