#include "window/window_settings.h"

#include "window/display_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace velmora {

namespace {

const QString last_folder_key = QStringLiteral("window/last_folder");
const QString destination_key = QStringLiteral("destination/for");
const QString only_refused_key = QStringLiteral("destination/only_refused");
const QString destination_folder_key = QStringLiteral("destination/folder");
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
    // A destination this version does not know is the default.
    const QByteArray value = settings.value(destination_key).toByteArray();
    destination.destination =
        parse_destination(value.toStdString()).value_or(Destination::rules_only);
    destination.only_refused = settings.value(only_refused_key).toBool();
    destination_folder = from_qstring(settings.value(destination_folder_key).toString());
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
    const std::string_view value = destination_value(destination.destination);
    settings.setValue(destination_key,
                      QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    settings.setValue(only_refused_key, destination.only_refused);
    settings.setValue(destination_folder_key, to_qstring(destination_folder));
    settings.setValue(geometry_key, geometry);
    settings.setValue(divider_key, divider);
    settings.sync();
}

}  // namespace velmora
