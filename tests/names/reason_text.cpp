#include "tests/names/reason_text.h"

#include "tests/names/printable.h"

namespace velmora {
namespace {}  // namespace

std::string reason_text(const DestinationReasons& reasons) {
    std::string text;
    for (const DestinationReason& reason : reasons) {
        if (!text.empty()) text += "; ";
        text += reason.fixed ? "fixed " : "shown ";
        text += refusal_key(reason.refusal);
        if (!reason.text.empty()) text += " " + printable(reason.text);
        if (reason.count != 0) text += " " + std::to_string(reason.count);
    }
    return text.empty() ? "none" : text;
}

}  // namespace velmora
