#include "names/destination_reasons.h"

namespace velmora {

std::string_view refusal_key(Refusal refusal) {
    switch (refusal) {
        case Refusal::not_utf8:
            return "not_utf8";
        case Refusal::reserved_character:
            return "reserved_character";
        case Refusal::control_character:
            return "control_character";
        case Refusal::trailing_dot_or_space:
            return "trailing_dot_or_space";
        case Refusal::leading_space:
            return "leading_space";
        case Refusal::nothing_left:
            return "nothing_left";
        case Refusal::vti:
            return "vti";
        case Refusal::too_long:
            return "too_long";
        case Refusal::device_name:
            return "device_name";
        case Refusal::case_clash:
            return "case_clash";
        case Refusal::path_too_long:
            return "path_too_long";
        case Refusal::lock_file:
            return "lock_file";
        case Refusal::desktop_ini:
            return "desktop_ini";
        case Refusal::owner_file:
            return "owner_file";
        case Refusal::file_too_large:
            return "file_too_large";
        case Refusal::symbolic_link:
            return "symbolic_link";
    }
    return "refused";
}

}  // namespace velmora
