#include "window/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// The minimum contrast for text, WCAG 2.1 level AA, with a hair's margin so
// that rounding to whole colour values never takes a colour below it.
constexpr double text_contrast = 4.6;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// The window's own colours on a light palette (the log's near-white ground, green,
// red, blue, grey); lighter shades of the same hues on a dark one.
const QColor light_background{0xF9, 0xF9, 0xF9};
const QColor green{0x00, 0x80, 0x00};
const QColor red{0xFF, 0x00, 0x00};
const QColor blue{0x00, 0x00, 0xFF};
const QColor grey{0x59, 0x59, 0x59};
const QColor dark_green{0x5F, 0xD0, 0x5F};
const QColor dark_red{0xFF, 0x70, 0x70};
const QColor dark_blue{0x8C, 0xA8, 0xFF};
const QColor dark_grey{0xB0, 0xB0, 0xB0};
const QColor amber{0xB0, 0x4A, 0x00};
const QColor dark_amber{0xFF, 0xA8, 0x4D};
const QColor button_blue{0x20, 0x83, 0xFD};
const QColor button_blue_active{0x3B, 0x94, 0xFF};
const QColor white{0xFF, 0xFF, 0xFF};

}  // namespace

double contrast_ratio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readable_on(const QColor& colour, const QColor& background, double ratio) {
    QColor shade = colour.toHsl();
    const bool darken = luminance(background) > 0.18;
    // Lightness in small steps: the first shade that reads well is the one
    // closest to the colour asked for.
    for (int step = 0; step < 200 && contrast_ratio(shade, background) < ratio; ++step) {
        const float lightness = shade.lightnessF() + (darken ? -0.005f : 0.005f);
        shade.setHslF(shade.hslHueF(), shade.hslSaturationF(), std::clamp(lightness, 0.0f, 1.0f));
        if (lightness <= 0.0f || lightness >= 1.0f) break;
    }
    // Whole 8-bit channels, as the colour is drawn.
    return QColor(shade.toRgb().rgb());
}

bool is_dark(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window)) <
           luminance(palette.color(QPalette::WindowText));
}

WindowColours window_colours(const QPalette& palette) {
    const bool dark = is_dark(palette);
    WindowColours colours;
    colours.log_background = dark ? palette.color(QPalette::Base) : light_background;
    colours.success = readable_on(dark ? dark_green : green, colours.log_background, text_contrast);
    colours.error = readable_on(dark ? dark_red : red, colours.log_background, text_contrast);
    colours.summary = readable_on(dark ? dark_blue : blue, colours.log_background, text_contrast);
    colours.note = readable_on(dark ? dark_grey : grey, colours.log_background, text_contrast);
    colours.status =
        readable_on(dark ? dark_blue : blue, palette.color(QPalette::Window), text_contrast);
    colours.refused =
        readable_on(dark ? dark_amber : amber, palette.color(QPalette::Window), text_contrast);
    return colours;
}

QString classic_button_style(const QPalette& palette) {
    const QColor normal = readable_on(button_blue, white, 5.2);
    // Lighter under the pointer, still readable.
    const QColor active = readable_on(button_blue_active, white, text_contrast);
    const QColor ring = palette.color(QPalette::WindowText);
    const QColor disabled_background = palette.color(QPalette::Disabled, QPalette::Button);
    const QColor disabled_text = palette.color(QPalette::Disabled, QPalette::ButtonText);
    return QStringLiteral(
               "QPushButton { background-color: %1; color: #FFFFFF;"
               " border: 2px outset %1; padding: 4px 12px; }"
               "QPushButton:hover { background-color: %2; border-color: %2; }"
               "QPushButton:pressed { border-style: inset; }"
               "QPushButton:focus { border: 2px solid %3; }"
               "QPushButton:disabled { background-color: %4; color: %5; border-color: %4; }")
        .arg(normal.name(), active.name(), ring.name(), disabled_background.name(),
             disabled_text.name());
}

}  // namespace velmora
