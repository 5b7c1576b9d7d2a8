#include "window/refusal_words.h"

#include "window/display_text.h"

#include "names/cleaning_reasons.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace velmora {

namespace {

class RefusalWords {
    Q_DECLARE_TR_FUNCTIONS(RefusalWords)

public:
    static QString words(const DestinationReason& reason);
};

int count_of(const std::u32string& text) {
    return static_cast<int>(text.size());
}

QString shown(std::u32string_view text) {
    std::u32string visible;
    for (const char32_t c : text) visible += shown_character(c);
    return display_text(visible);
}

QString number(std::uint64_t value) {
    return QLocale().toString(static_cast<qulonglong>(value));
}

// Each character between quotation marks: "‘:’, ‘?’".
QString quoted(const std::u32string& characters) {
    QStringList each;
    for (const char32_t c : characters) {
        //: A character a destination refuses, between quotation marks.
        each.append(RefusalWords::tr("‘%1’").arg(shown(std::u32string(1, c))));
    }
    //: Separates the characters of a list, as in "‘:’, ‘?’".
    return each.join(RefusalWords::tr(", "));
}

// "U+0009, U+000A", each control character by its code.
QString codes(const std::u32string& characters) {
    QStringList each;
    for (const char32_t c : characters) {
        each.append(
            QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper());
    }
    return each.join(RefusalWords::tr(", "));
}

QString RefusalWords::words(const DestinationReason& reason) {
    const bool fixed = reason.fixed;
    const int characters = count_of(reason.text);
    switch (reason.refusal) {
        case Refusal::not_utf8:
            return fixed ? tr("bytes not UTF-8, read as Windows-1252")
                         : tr("bytes not UTF-8: Windows refuses them");
        case Refusal::reserved_character:
            //: %1 lists characters such as ‘:’, ‘?’.
            return fixed ? tr("%1 replaced: Windows refuses them", nullptr, characters)
                               .arg(quoted(reason.text))
                         : tr("Windows refuses %1").arg(quoted(reason.text));
        case Refusal::control_character:
            //: %1 lists code points such as U+0009, U+000A.
            return fixed ? tr("control characters %1 removed", nullptr, characters)
                               .arg(codes(reason.text))
                         : tr("Windows refuses control characters %1", nullptr, characters)
                               .arg(codes(reason.text));
        case Refusal::trailing_dot_or_space:
            return fixed ? tr("trailing dots and spaces removed: Windows refuses them")
                         : tr("Windows refuses a name ending with a dot or space");
        case Refusal::leading_space:
            return fixed ? tr("leading spaces removed: OneDrive refuses them")
                         : tr("OneDrive refuses a name beginning with a space");
        case Refusal::nothing_left:
            return tr("nothing left: named ‘untitled’");
        case Refusal::vti:
            return fixed ? tr("‘_vti_’ made ‘-vti-’: OneDrive refuses it")
                         : tr("OneDrive refuses ‘_vti_’ in a name");
        case Refusal::too_long:
            //: %1 is the name's length in UTF-16 units, more than 255.
            return fixed ? tr("shortened: %1 UTF-16 units, Windows takes 255")
                               .arg(number(reason.count))
                         : tr("longer than 255 UTF-16 units (%1)").arg(number(reason.count));
        case Refusal::device_name:
            //: %1 is a device name as the entry's name writes it, such as CON or nul.
            return fixed ? tr("Windows takes %1 for a device: ‘_’ added").arg(shown(reason.text))
                         : tr("Windows takes %1 for a device").arg(shown(reason.text));
        case Refusal::case_clash:
            //: %1 is the name of another entry that differs only in letter case; %2 a number.
            return fixed ? tr("Windows takes it for %1: numbered (%2)")
                               .arg(shown(reason.text), number(reason.count))
                         : tr("Windows takes it for %1").arg(shown(reason.text));
        case Refusal::path_too_long:
            //: %1 counts the characters over the destination's limit for a path.
            return fixed ? tr("path %1 characters too long at the destination: names on it "
                              "shortened")
                               .arg(number(reason.count))
                         : tr("path %1 characters too long at the destination: shorten a folder "
                              "above it")
                               .arg(number(reason.count));
        case Refusal::lock_file:
            return tr("OneDrive never syncs .lock");
        case Refusal::desktop_ini:
            return tr("OneDrive never syncs desktop.ini");
        case Refusal::owner_file:
            return tr("OneDrive never syncs names beginning ~$");
        case Refusal::file_too_large: {
            const double gibibytes = static_cast<double>(reason.count) / (1024.0 * 1024.0 * 1024.0);
            //: %1 is the file's size in GiB, with one decimal.
            return tr("FAT32 holds no file of 4 GiB or more (%1 GiB)")
                .arg(QLocale().toString(gibibytes, 'f', 1));
        }
        case Refusal::symbolic_link:
            return tr("FAT32 holds no symbolic links");
    }
    return tr("refused");
}

}  // namespace

QString refusal_words(const DestinationReason& reason) {
    return RefusalWords::words(reason);
}

QString refusal_words(const DestinationReasons& reasons) {
    QStringList each;
    for (const DestinationReason& reason : reasons) each.append(refusal_words(reason));
    //: Separates the reasons of one entry.
    return each.join(RefusalWords::tr("; "));
}

}  // namespace velmora
