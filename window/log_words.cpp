#include "window/log_words.h"

#include "window/bidi_isolation.h"
#include "window/display_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

class LogWords {
    Q_DECLARE_TR_FUNCTIONS(LogWords)
};

// The error texts the passes write in their own words, as templates: each %1,
// %2 and %3 stands for a quoted name or a number.
constexpr const char* const known_details[] = {
    QT_TRANSLATE_NOOP("LogWords", "clean name %1 contains '/'"),
    QT_TRANSLATE_NOOP("LogWords", "no free name among the first %1 candidates for %2"),
    QT_TRANSLATE_NOOP("LogWords",
                      "new name %1 would be %2 bytes long; this file system takes at most %3"),
    QT_TRANSLATE_NOOP("LogWords", "embedded null byte"),
    QT_TRANSLATE_NOOP("LogWords", "another entry has this name now; %1 is not restored"),
    QT_TRANSLATE_NOOP("LogWords",
                      "it could not be confirmed as the entry renamed; %1 is not restored"),
    QT_TRANSLATE_NOOP("LogWords", "the old name %1 is taken now"),
    QT_TRANSLATE_NOOP(
        "LogWords",
        "The folder was moved or replaced since the renames; nothing was renamed back."),
    QT_TRANSLATE_NOOP("LogWords", "a mount point: the walk stays on one mount"),
    QT_TRANSLATE_NOOP("LogWords", "the same folder as one that holds it"),
    QT_TRANSLATE_NOOP("LogWords", "no longer there under this name"),
    QT_TRANSLATE_NOOP("LogWords",
                      "moved out of its place in the tree while the walk was in it; nothing more "
                      "is done in it"),
    QT_TRANSLATE_NOOP("LogWords", "not entered: it is no longer the folder the walk found"),
    QT_TRANSLATE_NOOP("LogWords",
                      "moved or replaced while the walk ran; nothing more is done in it or in the "
                      "folders that hold it"),
    QT_TRANSLATE_NOOP("LogWords",
                      "cannot tell it from an entry created since the renames; %1 is not restored"),
    QT_TRANSLATE_NOOP("LogWords",
                      "an entry created since the renames has this name now; %1 is not restored"),
    QT_TRANSLATE_NOOP("LogWords",
                      "it changed since the renames and may be another entry; %1 is not restored"),
    QT_TRANSLATE_NOOP(
        "LogWords",
        "the folder was moved or replaced since the renames; its renames are not undone"),
    QT_TRANSLATE_NOOP("LogWords", "This rename pass was undone already."),
    QT_TRANSLATE_NOOP("LogWords",
                      "The rename journal cannot be written (%1); undo of this pass will not "
                      "outlive the window."),
    QT_TRANSLATE_NOOP("LogWords",
                      "The rename journal cannot note this undo (%1); the pass may be offered for "
                      "undo again."),
    QT_TRANSLATE_NOOP("LogWords", "undo will not outlive the window"),
    QT_TRANSLATE_NOOP("LogWords",
                      "a rename pass or an undo is running in this folder; try again once it has "
                      "ended"),
    QT_TRANSLATE_NOOP("LogWords",
                      "This rename pass was cut short; the renames its journal kept are undone."),
    QT_TRANSLATE_NOOP("LogWords", "The rename journal cannot be read (%1)."),
    QT_TRANSLATE_NOOP("LogWords", "The rename journal %1 is not a regular file."),
    QT_TRANSLATE_NOOP("LogWords", "The rename journal %1 cannot be read at line %2."),
    QT_TRANSLATE_NOOP("LogWords",
                      "Old rename journals removed: %1. The journal keeps the newest pass of each "
                      "folder and the 50 newest of the last 30 days."),
    // Last: a system error text, then what the walk does about it.
    QT_TRANSLATE_NOOP("LogWords", "%1; nothing more is done in it or in the folders that hold it"),
};

struct DetailPattern {
    const char* source;
    QRegularExpression pattern;
};

// Each template as a pattern that matches its English text and captures what
// stands for its placeholders.
const std::vector<DetailPattern>& detail_patterns() {
    static const std::vector<DetailPattern> patterns = [] {
        std::vector<DetailPattern> built;
        static const QRegularExpression placeholder(QStringLiteral("%\\d"));
        for (const char* source : known_details) {
            const QString text = QString::fromUtf8(source);
            QString pattern = QStringLiteral("^");
            qsizetype at = 0;
            for (auto it = placeholder.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                pattern += QRegularExpression::escape(text.mid(at, match.capturedStart() - at));
                pattern += QStringLiteral("(.*)");
                at = match.capturedEnd();
            }
            pattern += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
            built.push_back({source, QRegularExpression(
                                         pattern, QRegularExpression::DotMatchesEverythingOption)});
        }
        return built;
    }();
    return patterns;
}

QString number(std::uint64_t value) {
    return QLocale().toString(static_cast<qulonglong>(value));
}

int count_of(std::uint64_t value) {
    return value > static_cast<std::uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(value);
}

}  // namespace

QString detail_words(std::u32string_view detail) {
    const QString text = to_qstring(detail);
    for (const DetailPattern& known : detail_patterns()) {
        const QRegularExpressionMatch match = known.pattern.match(text);
        if (!match.hasMatch()) continue;
        const QString words = LogWords::tr(known.source);
        // All placeholders at once: a name that holds "%2" stays as it is.
        switch (match.lastCapturedIndex()) {
            case 0:
                return words;
            case 1:
                return words.arg(match.captured(1));
            case 2:
                return words.arg(match.captured(1), match.captured(2));
            default:
                return words.arg(match.captured(1), match.captured(2), match.captured(3));
        }
    }
    return text;
}

QString shown_detail(std::u32string_view detail) {
    return display_text(from_qstring(detail_words(detail)));
}

NamePairWords::NamePairWords(LogLine::Kind kind) : kind_(kind) {
    // Two noncharacters stand in for the names, so that the template goes
    // through the same translation and arg() as log_words, and is then cut
    // where they landed. A translation holds neither.
    const QChar name_mark(0xFDD0);
    const QChar other_mark(0xFDD1);
    const QString marked = kind == LogLine::Kind::restored
                               ? LogWords::tr("Restored: %1  →  %2").arg(name_mark, other_mark)
                               : LogWords::tr("Renamed: %1  →  %2").arg(name_mark, other_mark);
    const qsizetype name_at = marked.indexOf(name_mark);
    const qsizetype other_at = marked.indexOf(other_mark);
    // A translation that drops a name or shows one twice is worded whole.
    cut_ = marked.count(name_mark) == 1 && marked.count(other_mark) == 1;
    if (!cut_) return;
    other_first_ = other_at < name_at;
    const qsizetype first = std::min(name_at, other_at);
    const qsizetype second = std::max(name_at, other_at);
    texts_[0] = marked.left(first);
    texts_[1] = marked.mid(first + 1, second - first - 1);
    texts_[2] = marked.mid(second + 1);
}

void NamePairWords::append(QString& out, std::u32string_view name,
                           std::u32string_view other) const {
    if (!cut_) {
        out += log_line_words(
            {.kind = kind_, .name = std::u32string(name), .other = std::u32string(other)});
        return;
    }
    out += texts_[0];
    append_marked_name(out, other_first_ ? other : name);
    out += texts_[1];
    append_marked_name(out, other_first_ ? name : other);
    out += texts_[2];
}

namespace {
QString worded(const LogLine& line, bool marked);
}  // namespace

QString log_words(const LogLine& line) {
    return worded(line, false);
}

QString log_line_words(const LogLine& line) {
    return worded(line, true);
}

namespace {

QString worded(const LogLine& line, bool marked) {
    // Marked where they need to be drawn isolated: see bidi_isolation.h.
    const QString name = marked ? marked_name(line.name) : display_text(line.name);
    const QString other = marked ? marked_name(line.other) : display_text(line.other);
    const auto detail = [&] { return shown_detail(line.detail); };
    switch (line.kind) {
        case LogLine::Kind::renamed:
            //: A log line: the entry's old name, then its new one.
            return LogWords::tr("Renamed: %1  →  %2").arg(name, other);
        case LogLine::Kind::restored:
            //: A log line of Undo Rename: the entry's name, then the old name it got back.
            return LogWords::tr("Restored: %1  →  %2").arg(name, other);
        case LogLine::Kind::error:
            //: A log line: the entry, then why it failed.
            return LogWords::tr("ERROR: %1 (%2)").arg(name, detail());
        case LogLine::Kind::sanitize_error:
            //: A log line: the entry, then why its new name could not be made.
            return LogWords::tr("SANITIZE ERROR: %1 (%2)").arg(name, detail());
        case LogLine::Kind::preview_error:
            return LogWords::tr("PREVIEW ERROR on %1: %2").arg(name, detail());
        case LogLine::Kind::not_entered:
            //: A log line: a folder the walk of sub-folders leaves alone, and why.
            return LogWords::tr("Not entered: %1 (%2)").arg(name, detail());
        case LogLine::Kind::stopped:
            return LogWords::tr("Stopped after %1 of %2 entries.")
                .arg(number(line.count), number(line.total));
        case LogLine::Kind::stopped_listing:
            return LogWords::tr("Stopped while listing the folder, after %1 entries.")
                .arg(number(line.count));
        case LogLine::Kind::stopped_tree:
            return LogWords::tr("Stopped after %1 entries.").arg(number(line.count));
        case LogLine::Kind::left_out:
            //: Entries unchecked in the list, which Apply Rename left as they are.
            return LogWords::tr("Left out: %Ln entries", "", count_of(line.count));
        case LogLine::Kind::renamed_summary:
            //: The summary of a rename pass; %n renamed entries, %1 errors. In
            //: English it reads the same for every number.
            {
                QString summary =
                    LogWords::tr("--- %n Files Renamed. Errors: %1 ---", "", count_of(line.count))
                        .arg(line.total);
                if (!line.detail.empty()) summary += QStringLiteral(" (") + detail() + u')';
                return summary;
            }
        case LogLine::Kind::restored_summary:
            //: The summary of Undo Rename; %n restored entries, %1 errors.
            return LogWords::tr("--- %n Files Restored. Errors: %1 ---", "", count_of(line.count))
                .arg(line.total);
        case LogLine::Kind::note:
        case LogLine::Kind::error_note:
            return detail();
        case LogLine::Kind::still_refused:
            // Worded in the window's own words once the window shows the destination.
            return display_text(english_text(line));
    }
    return detail();
}

}  // namespace

QString box_title_words(std::u32string_view title) {
    if (title == U"Error") return LogWords::tr("Error");
    if (title == U"No folder") return LogWords::tr("No folder");
    return to_qstring(title);
}

QString box_message_words(std::u32string_view, std::u32string_view message) {
    if (message == U"Please select a folder first.") {
        return LogWords::tr("Please select a folder first.");
    }
    // "Cannot read directory:", the folder, an empty line and the reason. The
    // reason holds no line break (a system error text writes one as \n), so
    // it starts after the last empty line, whatever the folder holds.
    const QString text = to_qstring(message);
    const struct {
        const char* first_line;
        const char* words;
    } known[] = {
        {"Cannot read directory:\n", QT_TRANSLATE_NOOP("LogWords", "Cannot read directory:")},
        {"Cannot undo the renames in:\n",
         QT_TRANSLATE_NOOP("LogWords", "Cannot undo the renames in:")},
    };
    for (const auto& box : known) {
        const QString first_line = QString::fromUtf8(box.first_line);
        const qsizetype gap = text.lastIndexOf(QStringLiteral("\n\n"));
        if (!text.startsWith(first_line) || gap < first_line.size() - 1) continue;
        const QString folder = text.mid(first_line.size(), gap - first_line.size());
        const QString reason = text.mid(gap + 2);
        return LogWords::tr(box.words) + QLatin1Char('\n') + folder + QStringLiteral("\n\n") +
               detail_words(from_qstring(reason));
    }
    return text;
}

}  // namespace velmora
