#include "tests/names/reason_text.h"

#include "tests/names/printable.h"

namespace velmora {
namespace {

const char* refusal_name(Refusal refusal) {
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
    return "?";
}

}  // namespace

std::string reason_text(const DestinationReasons& reasons) {
    std::string text;
    for (const DestinationReason& reason : reasons) {
        if (!text.empty()) text += "; ";
        text += reason.fixed ? "fixed " : "shown ";
        text += refusal_name(reason.refusal);
        if (!reason.text.empty()) text += " " + printable(reason.text);
        if (reason.count != 0) text += " " + std::to_string(reason.count);
    }
    return text.empty() ? "none" : text;
}

}  // namespace velmora
