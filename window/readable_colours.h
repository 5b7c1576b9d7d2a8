#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace velmora {

// The contrast ratio of two colours as WCAG 2.1 defines it, from 1 to 21.
double contrast_ratio(const QColor& first, const QColor& second);

// `colour` with its hue kept, made darker on a light background or lighter on
// a dark one just until it reaches `ratio` against `background`.
QColor readable_on(const QColor& colour, const QColor& background, double ratio = 4.5);

// Whether a palette is a dark one: light text on a dark window.
bool is_dark(const QPalette& palette);

// The colours of the log's lines, its background and the status line, chosen
// for the window's palette: the familiar green, red and blue on a light one,
// lighter shades of them on a dark one, each readable on what it is drawn on.
struct WindowColours {
    QColor log_background;
    QColor success;
    QColor error;
    QColor summary;
    QColor note;
    QColor status;   // on the window's own background
    QColor refused;  // the status line while entries would still be refused: amber
};
WindowColours window_colours(const QPalette& palette);

// The style of the blue buttons (Clear, Copy All Log): white text readable in
// every state, lighter under the pointer, a clear focus ring, and greyed out
// when disabled.
QString classic_button_style(const QPalette& palette);

}  // namespace velmora
