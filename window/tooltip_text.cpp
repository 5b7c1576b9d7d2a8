#include "window/tooltip_text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QToolTip>

namespace velmora {

QString wrapped_tooltip(const QString& text) {
    if (text.isEmpty()) return text;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : 600;
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        qsizetype last_space = -1;  // in `line`, where it may break between words
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, paragraph);
        qsizetype from = 0;
        for (qsizetype to = graphemes.toNextBoundary(); to > 0; to = graphemes.toNextBoundary()) {
            const QString piece = paragraph.mid(from, to - from);
            from = to;
            if (!line.isEmpty() && metrics.horizontalAdvance(line + piece) > room) {
                if (last_space > 0) {
                    lines.append(line.left(last_space));
                    line = line.mid(last_space + 1);
                } else {
                    lines.append(line);
                    line.clear();
                }
                last_space = -1;
            }
            if (piece == QLatin1String(" ")) last_space = line.size();
            line += piece;
        }
        lines.append(line);
    }
    for (QString& line : lines) line = line.toHtmlEscaped();
    // Rich text, so that the lines are kept as they are.
    return QStringLiteral("<p style='white-space:pre'>") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

}  // namespace velmora
