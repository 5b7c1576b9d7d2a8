#include "names/case_fold.h"

#include "names/entry_name.h"
#include "names/upcase_tables.h"

#include <array>
#include <numeric>

namespace velmora {

namespace {

using UnitTable = std::array<char16_t, 0x10000>;

// Every BMP unit's stand-in: the lowest unit of those that NTFS's or exFAT's
// up-case table joins to it, directly or through others.
UnitTable build_stand_ins() {
    UnitTable parent;
    std::iota(parent.begin(), parent.end(), char16_t{0});
    const auto root = [&](char16_t unit) {
        while (parent[unit] != unit) unit = parent[unit] = parent[parent[unit]];
        return unit;
    };
    for (const auto table : {ntfs_upcase(), exfat_upcase()}) {
        for (const UpcasePair& pair : table) {
            const char16_t a = root(pair.unit);
            const char16_t b = root(pair.upper);
            // The lower root stays the root, so each set's root is its lowest unit.
            if (a < b) parent[b] = a;
            if (b < a) parent[a] = b;
        }
    }
    UnitTable stand_in;
    for (std::size_t unit = 0; unit < stand_in.size(); ++unit) {
        stand_in[unit] = root(static_cast<char16_t>(unit));
    }
    return stand_in;
}

const UnitTable& stand_ins() {
    static const UnitTable table = build_stand_ins();
    return table;
}

}  // namespace

char32_t fold_case(char32_t c) {
    // An escaped byte stands for a byte, not a letter, so it never folds.
    if (c > 0xFFFF || is_escaped_byte(c)) return c;
    return stand_ins()[c];
}

std::u32string fold_case(std::u32string_view name) {
    std::u32string folded(name);
    fold_case_in_place(folded);
    return folded;
}

void fold_case_in_place(std::u32string& name) {
    const UnitTable& table = stand_ins();
    for (char32_t& c : name) {
        if (c <= 0xFFFF && !is_escaped_byte(c)) c = table[c];
    }
}

}  // namespace velmora
