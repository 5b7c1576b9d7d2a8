#include "cli/command_line.h"
#include "cli/start_arguments.h"
#include "cli/terminal_text.h"
#include "cli/window_display.h"
#include "names/entry_name.h"
#include "window/close_on_signals.h"
#include "window/main_window.h"
#include "window/qt_dialogs.h"
#include "window/translations.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// While Qt starts its platform, its messages are held back: a platform that
// cannot start (a display that does not answer) ends the program with one
// line and status 2 instead of Qt's abort; otherwise they are passed on.
QtMessageHandler qt_handler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> held_messages;

void hold_while_starting(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    const QByteArray category(context.category != nullptr ? context.category : "");
    if (type != QtFatalMsg) {
        held_messages.push_back({type, category, message});
        return;
    }
    // The platform's first word on it names the cause ("could not connect to
    // display :1"); else Qt's own message.
    QString cause = message;
    for (const HeldMessage& held : held_messages) {
        if (held.category.startsWith("qt.qpa")) {
            cause = held.text;
            break;
        }
    }
    const std::string text =
        "velmora: the window cannot start (" +
        velmora::terminal_line(cause.section(QLatin1Char('\n'), 0, 0).toStdU32String()) +
        "); use --check or --apply to work without a display\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::_Exit(velmora::exit_error);
}

void pass_on_held_messages() {
    qInstallMessageHandler(qt_handler);
    for (const HeldMessage& held : held_messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        if (qt_handler != nullptr) qt_handler(held.type, context, held.text);
    }
    held_messages.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    const velmora::StartArguments start = velmora::parse_start_arguments(argc, argv);
    // The command line needs no display: no part of Qt's GUI is started.
    if (start.command_line) {
        return velmora::run_command_line(argc, argv);
    }
    // The window works on one folder; entries named one by one are for the
    // command line until it can show them.
    const std::string usage_error =
        start.paths.size() > 1
            ? "the window opens one folder; give several PATHs to --check or --apply"
            : start.usage_error;
    if (!usage_error.empty()) {
        const std::string text = velmora::usage_error_text(usage_error);
        std::fwrite(text.data(), 1, text.size(), stderr);
        return velmora::exit_error;
    }

    // Qt would abort without a display: say so in one line instead.
    if (!velmora::window_has_display(start.qt_arguments, velmora::display_environment())) {
        std::fwrite(velmora::no_display_text.data(), 1, velmora::no_display_text.size(), stderr);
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
    // The desktop entry's name, by which Wayland desktops match the window to it.
    QApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    qt_handler = qInstallMessageHandler(hold_while_starting);
    QApplication application(argument_count, arguments.data());
    pass_on_held_messages();
    velmora::load_translations(application);
    // The icon theme's, as installed; else the copy built into the program.
    QIcon built_in;
    built_in.addFile(QStringLiteral(":/icons/48x48/apps/" VELMORA_APP_ID ".png"));
    built_in.addFile(QStringLiteral(":/icons/256x256/apps/" VELMORA_APP_ID ".png"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(VELMORA_APP_ID), built_in));

    velmora::MainWindow root;
    root.show();
    // SIGINT and SIGTERM close the window as the window manager would.
    const velmora::CloseOnSignals close_on_signals(root);
    if (!start.paths.empty()) {
        // The folder's bytes exactly as given; previewed once the window shows.
        const std::u32string folder = velmora::decode_entry_name(start.paths.front());
        QTimer::singleShot(0, &root, [&root, folder] { root.open_folder(folder); });
    }
    return QApplication::exec();
}
