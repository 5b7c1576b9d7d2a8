#include "window/pass_look.h"

#include "window/bottom_bar.h"
#include "window/pass_controller.h"
#include "window/status_line.h"
#include "window/top_bar.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>
#include <utility>

namespace velmora {

namespace {

// A pass shows that it is busy only once it has run this long.
constexpr int busy_after_ms = 300;

}  // namespace

PassLook::PassLook(QWidget* window, TopBar* top_bar, BottomBar* bottom_bar,
                   const PassController* controller, std::function<bool()> undo_possible)
    : QObject(window),
      window_(window),
      top_bar_(top_bar),
      bottom_bar_(bottom_bar),
      controller_(controller),
      undo_possible_(std::move(undo_possible)),
      busy_timer_(new QTimer(this)) {
    busy_timer_->setSingleShot(true);
    busy_timer_->setInterval(busy_after_ms);
    connect(busy_timer_, &QTimer::timeout, this, [this] { show_busy(true); });
}

void PassLook::pass_started(QPushButton* stop_button) {
    stop_button_ = stop_button;
    busy_timer_->start();
}

void PassLook::box_opened() {
    box_open_ = true;
    busy_timer_->stop();
    show_busy(false);
}

void PassLook::box_closed() {
    box_open_ = false;
    if (controller_->running()) busy_timer_->start();
}

void PassLook::pass_ended() {
    busy_timer_->stop();
    box_open_ = false;
    show_busy(false);
    bottom_bar_->status_line()->show_status();
    stop_button_ = nullptr;
}

void PassLook::show_progress(const PassProgress& progress) {
    if (busy_shown_) bottom_bar_->status_line()->show_progress(progress_words(progress));
}

void PassLook::show_busy(bool busy) {
    if (busy == busy_shown_ || (busy && (!controller_->running() || box_open_))) return;
    busy_shown_ = busy;
    for (QWidget* control : std::initializer_list<QWidget*>{
             top_bar_->folder_field(), top_bar_->browse_button(), top_bar_->subfolders_check(),
             bottom_bar_->preview_button(), bottom_bar_->apply_rename_button(),
             bottom_bar_->undo_button(), bottom_bar_->clear_button()}) {
        if (control != stop_button_) control->setEnabled(!busy);
    }
    top_bar_->set_destination_enabled(!busy);
    StatusLine* status = bottom_bar_->status_line();
    if (busy) {
        bottom_bar_->show_stop(stop_button_);
        window_->setCursor(Qt::BusyCursor);
        if (controller_->progress()) show_progress(*controller_->progress());
    } else {
        bottom_bar_->hide_stop();
        window_->unsetCursor();
        status->show_status();
        bottom_bar_->undo_button()->setEnabled(undo_possible_());
    }
}

}  // namespace velmora
