#pragma once

class QWidget;

namespace velmora {

// Makes the main window and its status line known to screen readers as what
// they are: a frame and a status bar. Call before the window is built.
void install_window_accessibility();

// Names the boxes Qt keeps scroll bars in, below `window`, so that every
// container a screen reader meets has a name.
void name_scroll_bar_boxes(QWidget* window);

}  // namespace velmora
