#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace velmora {

class PanedArea;

// The way to the log's errors: beside the log, while it holds error lines, a
// button that selects the next one and says how many there are; F8 and
// Shift+F8 anywhere in the window select the next and the one before.
class ErrorJump : public QObject {
    Q_OBJECT

public:
    ErrorJump(QWidget* window, PanedArea* paned);

    // Shows the button, with the count, while the log holds error lines.
    void follow_log();
    QPushButton* button() const { return button_; }

private:
    void jump(bool forward);

    PanedArea* paned_;
    QPushButton* button_;
};

}  // namespace velmora
