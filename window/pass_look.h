#pragma once

#include "passes/pass_sink.h"

#include <QObject>

#include <functional>

class QPushButton;
class QTimer;
class QWidget;

namespace velmora {

class BottomBar;
class PassController;
class TopBar;

// How the window looks while a pass runs. Once the pass has run a moment it
// looks busy: every control but the button that started it greyed out, that
// button reading Stop, a busy pointer, the progress in the status line. A
// short pass looks as if it ran in one go. Behind a box the window looks as
// it does between passes.
class PassLook : public QObject {
    Q_OBJECT

public:
    // `undo_possible`: whether Undo Rename has something to undo.
    PassLook(QWidget* window, TopBar* top_bar, BottomBar* bottom_bar,
             const PassController* controller, std::function<bool()> undo_possible);

    void pass_started(QPushButton* stop_button);
    void box_opened();
    // The pass goes on; it looks busy again only if it lasts.
    void box_closed();
    void pass_ended();
    void show_progress(const PassProgress& progress);

    // The button that stops the running pass, or null.
    QPushButton* stop_button() const { return stop_button_; }

private:
    void show_busy(bool busy);

    QWidget* window_;
    TopBar* top_bar_;
    BottomBar* bottom_bar_;
    const PassController* controller_;
    std::function<bool()> undo_possible_;
    QTimer* busy_timer_;
    QPushButton* stop_button_ = nullptr;
    bool busy_shown_ = false;
    bool box_open_ = false;
};

}  // namespace velmora
