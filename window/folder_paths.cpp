#include "window/folder_paths.h"

#include "names/entry_name.h"

#include <QList>
#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

namespace velmora {

bool is_folder(const std::string& path) {
    struct stat status {};
    return !path.empty() && path.find('\0') == std::string::npos &&
           ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::u32string> dropped_folder(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    // The encoded path keeps bytes that are not UTF-8; toLocalFile would not.
    const QByteArray path =
        QByteArray::fromPercentEncoding(urls.front().path(QUrl::FullyEncoded).toLatin1());
    const std::string bytes(path.constData(), static_cast<std::size_t>(path.size()));
    if (!is_folder(bytes)) return std::nullopt;
    return decode_entry_name(bytes);
}

}  // namespace velmora
