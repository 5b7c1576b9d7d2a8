#include "window/input_guard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace velmora {

namespace {

bool is_user_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

InputGuard::InputGuard(QWidget* window, std::function<bool(const QWidget*)> readable,
                       std::function<void()> stop)
    : QObject(window), window_(window), readable_(std::move(readable)), stop_(std::move(stop)) {}

InputGuard::~InputGuard() {
    release();
}

void InputGuard::engage() {
    if (engaged_) return;
    engaged_ = true;
    qApp->installEventFilter(this);
}

void InputGuard::release() {
    if (!engaged_) return;
    engaged_ = false;
    qApp->removeEventFilter(this);
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!is_user_input(event->type())) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_) return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stop_();
        return true;
    }
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                      event->type() == QEvent::Drop;
    return drag || !readable_(widget);
}

}  // namespace velmora
