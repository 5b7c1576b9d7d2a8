#include "window/qt_dialogs.h"

#include "window/display_text.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>

namespace velmora {

void QtDialogs::show_box(Box kind, const QString& title, const QString& message) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
        case Box::error:
            icon = QMessageBox::Critical;
            break;
        case Box::warning:
            icon = QMessageBox::Warning;
            break;
        case Box::information:
            break;
    }
    QMessageBox box(icon, title, message, QMessageBox::Ok, parent_);
    // Folder and entry names are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
