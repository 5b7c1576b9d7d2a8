#include "window/window_accessibility.h"

#include "window/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

namespace velmora {

namespace {

class WindowAccessibility {
    Q_DECLARE_TR_FUNCTIONS(WindowAccessibility)
};

// The window is announced as a frame, as a main window is, not as a pane.
QAccessibleInterface* window_accessible(const QString& class_name, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (class_name == QLatin1String("velmora::MainWindow")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (class_name == QLatin1String("velmora::StatusLine")) {
        return status_line_accessible(static_cast<StatusLine*>(object));
    }
    return nullptr;
}

}  // namespace

void install_window_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(window_accessible);
        return true;
    }();
    (void)installed;
}

void name_scroll_bar_boxes(QWidget* window) {
    for (QWidget* box :
         window->findChildren<QWidget*>(QStringLiteral("qt_scrollarea_hcontainer"))) {
        box->setAccessibleName(WindowAccessibility::tr("Horizontal scrolling"));
    }
    for (QWidget* box :
         window->findChildren<QWidget*>(QStringLiteral("qt_scrollarea_vcontainer"))) {
        box->setAccessibleName(WindowAccessibility::tr("Vertical scrolling"));
    }
}

}  // namespace velmora
