#pragma once

#include <QString>

#include <string_view>

namespace velmora {

// The name the window gives a character that cannot be seen or is easily
// taken for another ("no-break space", "zero-width space", "tab"), in the
// user's language; empty for any other character.
QString character_name(char32_t c);

// The names of such characters in `text`, each once, in order, joined as a
// list; empty when it has none.
QString named_characters_in(std::u32string_view text);

}  // namespace velmora
