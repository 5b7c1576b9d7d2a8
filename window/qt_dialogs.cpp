#include "window/qt_dialogs.h"

#include "window/display_text.h"
#include "window/log_words.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

namespace velmora {

namespace {

void exec_box(QWidget* parent, QMessageBox::Icon icon, const QString& title,
              const QString& message) {
    QMessageBox box(icon, title, message, QMessageBox::Ok, parent);
    // Folder and entry names are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void QtDialogs::show_box(const PassBox& box) {
    // In the user's language; folder names and system error texts as they are.
    const QMessageBox::Icon icon =
        box.kind == PassBox::Kind::no_folder ? QMessageBox::Warning : QMessageBox::Critical;
    exec_box(parent_, icon, box_title_words(box), box_message_words(box));
}

void QtDialogs::show_information(std::u32string_view title, std::u32string_view message) {
    exec_box(parent_, QMessageBox::Information, to_qstring(title), to_qstring(message));
}

std::u32string QtDialogs::choose_directory() {
    // The desktop's own chooser where the platform offers one (a portal, GTK,
    // KDE), else Qt's.
    return from_qstring(QFileDialog::getExistingDirectory(
        parent_, QString(), start_folder ? start_folder() : QString(), QFileDialog::ShowDirsOnly));
}

void keep_no_toolkit_settings() {
    // Nothing can be created below /dev/null, which is not a folder.
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
        QSettings::setPath(QSettings::IniFormat, scope, nowhere);
    }
}

}  // namespace velmora
