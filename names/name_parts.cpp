#include "names/name_parts.h"

namespace velmora {

std::u32string_view strip(std::u32string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_whitespace(text[begin])) ++begin;
    while (end > begin && is_whitespace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::u32string collapse(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    bool in_run = false;
    for (const char32_t c : text) {
        if (is_whitespace(c)) {
            if (!in_run) out.push_back(U' ');
            in_run = true;
        } else {
            out.push_back(c);
            in_run = false;
        }
    }
    return out;
}

ExtensionSplit split_extension(std::u32string_view name) {
    const std::size_t dot = name.rfind(U'.');
    if (dot == std::u32string_view::npos || dot == 0 || name.find_first_not_of(U'.') >= dot) {
        return {name, {}};
    }
    return {name.substr(0, dot), name.substr(dot)};
}

std::u32string join_path(std::u32string_view directory, std::u32string_view name) {
    std::u32string path(directory);
    if (!path.empty() && path.back() != U'/') path.push_back(U'/');
    path.append(name);
    return path;
}

}  // namespace velmora
