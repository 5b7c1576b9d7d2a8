#include "window/window_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace velmora {

namespace {

const QString last_folder_key = QStringLiteral("window/last_folder");
const QString geometry_key = QStringLiteral("window/geometry");
const QString divider_key = QStringLiteral("window/divider");

}  // namespace

QString WindowSettings::file_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/velmora/velmora.conf");
}

void WindowSettings::load() {
    const QFileInfo file(file_path());
    if (!file.isFile() || !file.isReadable()) return;
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return;
    // A folder's bytes are kept as they are, whatever their encoding.
    const QByteArray folder = settings.value(last_folder_key).toByteArray();
    last_folder.assign(folder.constData(), static_cast<std::size_t>(folder.size()));
    geometry = settings.value(geometry_key).toByteArray();
    divider = settings.value(divider_key).toByteArray();
}

void WindowSettings::save() const {
    const QString path = file_path();
    const QFileInfo file(path);
    if (file.exists() && !file.isFile()) return;
    QDir().mkpath(file.path());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(last_folder_key,
                      QByteArray(last_folder.data(), static_cast<qsizetype>(last_folder.size())));
    settings.setValue(geometry_key, geometry);
    settings.setValue(divider_key, divider);
    settings.sync();
}

}  // namespace velmora
