#include "window/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

void load_translations(QCoreApplication& application) {
    const QLocale locale;
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
    // Built into the program: no file to find at run time. Without a
    // translation, English still says "1 entry" and "2 entries": its plural
    // forms are a translation of their own.
    auto* own = new QTranslator(&application);
    if (own->load(locale, QStringLiteral("velmora"), QStringLiteral("_"),
                  QStringLiteral(":/i18n")) ||
        own->load(QStringLiteral(":/i18n/velmora_en"))) {
        QCoreApplication::installTranslator(own);
    }
}

}  // namespace velmora
