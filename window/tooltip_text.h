#pragma once

#include <QString>

namespace velmora {

// `text` as a tooltip that stays within the screen: broken into lines no
// wider than most of the screen, between words where it can be and anywhere
// within a long name.
QString wrapped_tooltip(const QString& text);

}  // namespace velmora
