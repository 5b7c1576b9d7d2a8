#include "cli/command_line.h"
#include "cli/start_arguments.h"
#include "names/entry_name.h"
#include "window/main_window.h"
#include "window/qt_dialogs.h"
#include "window/translations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    const velmora::StartArguments start = velmora::parse_start_arguments(argc, argv);
    // The command line needs no display: no part of Qt's GUI is started.
    if (start.command_line) {
        return velmora::run_command_line(argc, argv);
    }
    if (!start.usage_error.empty()) {
        std::fprintf(stderr, "velmora: %s\nTry 'velmora --help' for more information.\n",
                     start.usage_error.c_str());
        return velmora::exit_error;
    }

    // The window system sees the instance name "velmoraapp" (Qt's -name option)
    // and the class "Velmoraapp" (the application name). Qt never sees the
    // folder argument, so a folder named like one of its options stays a folder.
    char name_option[] = "-name";
    char instance_name[] = "velmoraapp";
    std::vector<char*> arguments = start.qt_arguments;
    arguments.push_back(name_option);
    arguments.push_back(instance_name);
    arguments.push_back(nullptr);
    int argument_count = static_cast<int>(arguments.size()) - 1;

    velmora::keep_no_toolkit_settings();
    QApplication::setApplicationName(QStringLiteral("Velmoraapp"));
    // What the desktop and screen readers announce.
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    QApplication application(argument_count, arguments.data());
    velmora::load_translations(application);

    velmora::MainWindow root;
    root.show();
    if (start.folder) {
        // The folder's bytes exactly as given; previewed once the window shows.
        const std::u32string folder = velmora::decode_entry_name(*start.folder);
        QTimer::singleShot(0, &root, [&root, folder] { root.open_folder(folder); });
    }
    return QApplication::exec();
}
