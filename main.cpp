#include "window/main_window.h"
#include "window/qt_dialogs.h"

#include <QApplication>

#include <vector>

int main(int argc, char* argv[]) {
    // The window system sees the instance name "velmoraapp" (Qt's -name option)
    // and the class "Velmoraapp" (the application name).
    char name_option[] = "-name";
    char instance_name[] = "velmoraapp";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(name_option);
    arguments.push_back(instance_name);
    arguments.push_back(nullptr);
    int argument_count = static_cast<int>(arguments.size()) - 1;

    velmora::keep_no_toolkit_settings();
    QApplication::setApplicationName(QStringLiteral("Velmoraapp"));
    QApplication application(argument_count, arguments.data());

    velmora::MainWindow root;
    root.show();
    return QApplication::exec();
}
