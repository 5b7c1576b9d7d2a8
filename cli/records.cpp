#include "cli/records.h"

#include "names/entry_name.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <variant>

#include <string.h>

namespace velmora {

namespace {

// Text for JSON: anything that is not a character, an undecodable byte
// included, becomes U+FFFD.
QString json_text(std::u32string_view text) {
    std::u32string shown(text);
    for (char32_t& c : shown) {
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = U'\uFFFD';
    }
    return QString::fromStdU32String(shown);
}

void put_name(QJsonObject& object, const QString& key, std::string_view bytes) {
    const std::u32string name = decode_entry_name(bytes);
    object.insert(key, json_text(name));
    for (const char32_t c : name) {
        if (is_escaped_byte(c)) {
            const QByteArray exact(bytes.data(), static_cast<qsizetype>(bytes.size()));
            object.insert(key + QStringLiteral("_base64"), QString::fromLatin1(exact.toBase64()));
            return;
        }
    }
}

}  // namespace

std::string json_line(const Record& record) {
    QJsonObject object;
    object.insert(
        QStringLiteral("action"),
        QString::fromUtf8(record.action.data(), static_cast<qsizetype>(record.action.size())));
    if (record.path) put_name(object, QStringLiteral("path"), *record.path);
    if (record.new_name) put_name(object, QStringLiteral("new"), *record.new_name);
    if (record.other) put_name(object, QStringLiteral("other"), *record.other);
    if (record.folder) put_name(object, QStringLiteral("folder"), *record.folder);
    if (!record.reason.empty()) object.insert(QStringLiteral("reason"), json_text(record.reason));
    if (record.error_number != 0) {
        object.insert(QStringLiteral("errno"), record.error_number);
        if (const char* name = ::strerrorname_np(record.error_number)) {
            object.insert(QStringLiteral("error"), QString::fromLatin1(name));
        }
    }
    if (!record.why.empty()) {
        QJsonArray why;
        for (const std::u32string& rule : record.why) why.append(json_text(rule));
        object.insert(QStringLiteral("why"), why);
    }
    for (const RecordField& field : record.fields) {
        const QString key =
            QString::fromUtf8(field.key.data(), static_cast<qsizetype>(field.key.size()));
        if (const auto* count = std::get_if<std::uint64_t>(&field.value)) {
            object.insert(key, static_cast<qint64>(*count));
        } else if (const auto* truth = std::get_if<bool>(&field.value)) {
            object.insert(key, *truth);
        } else {
            object.insert(key, json_text(std::get<std::u32string>(field.value)));
        }
    }
    if (!record.refusals.empty()) {
        QJsonArray refusals;
        for (const std::string_view kind : record.refusals) {
            refusals.append(QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size())));
        }
        object.insert(QStringLiteral("refusals"), refusals);
    }
    std::string line = QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
    line += '\n';
    return line;
}

std::string null_record(const Record& record) {
    std::string text = record.path.value_or(std::string());
    text += '\0';
    text += record.new_name.value_or(std::string());
    text += '\0';
    return text;
}

}  // namespace velmora
