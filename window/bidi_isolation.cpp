#include "window/bidi_isolation.h"

#include "window/display_text.h"

namespace velmora {

namespace {

constexpr QChar first_strong_isolate{0x2068};
constexpr QChar pop_directional_isolate{0x2069};

// A name holding a direction control of its own: U+2069 without an isolate
// opened before it in the name would end the name's isolate early. Drawn as
// U+2060 WORD JOINER instead, which has no direction; the controls the name
// opens are all closed by the isolate's end.
void append_isolated(QString& out, QStringView text) {
    out += first_strong_isolate;
    int open = 0;
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirLRI || direction == QChar::DirRLI ||
            direction == QChar::DirFSI) {
            ++open;
        } else if (direction == QChar::DirPDI) {
            if (open == 0) {
                out += QChar(0x2060);
                continue;
            }
            --open;
        }
        out += c;
    }
    out += pop_directional_isolate;
}

}  // namespace

bool needs_isolation(QStringView text) {
    for (const QChar c : text) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirPDF:
            case QChar::DirLRI:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirPDI:
                return true;
            default:
                break;
        }
    }
    return false;
}

void append_marked_name(QString& out, std::u32string_view name) {
    const qsizetype start = out.size();
    append_display_text(out, name);
    if (!needs_isolation(QStringView(out).sliced(start))) return;
    out.insert(start, name_begins);
    out += name_ends;
}

QString marked_name(std::u32string_view name) {
    QString out;
    append_marked_name(out, name);
    return out;
}

QString isolated(const QString& text) {
    if (!needs_isolation(text)) return text;
    QString out;
    out.reserve(text.size() + 2);
    append_isolated(out, text);
    return out;
}

QString isolated_marked(QStringView text) {
    NameRuns runs;
    const QString plain = without_marks(text, runs);
    return drawn_line(plain, runs);
}

QString without_marks(QStringView line, NameRuns& runs) {
    QString plain;
    plain.reserve(line.size());
    NameRun run;
    for (const QChar c : line) {
        if (c == name_begins) {
            run.from = plain.size();
        } else if (c == name_ends) {
            run.to = plain.size();
            runs.push_back(run);
        } else {
            plain += c;
        }
    }
    return plain;
}

QString drawn_line(QStringView line, const NameRuns& runs) {
    QString drawn;
    drawn.reserve(line.size() + 2 * static_cast<qsizetype>(runs.size()));
    qsizetype at = 0;
    for (const NameRun& run : runs) {
        drawn += line.sliced(at, run.from - at);
        append_isolated(drawn, line.sliced(run.from, run.to - run.from));
        at = run.to;
    }
    drawn += line.sliced(at);
    return drawn;
}

qsizetype drawn_position(const NameRuns& runs, qsizetype position) {
    // At a name's start the position lies inside its isolate, at its end
    // after it.
    qsizetype drawn = position;
    for (const NameRun& run : runs) {
        if (run.from <= position) ++drawn;
        if (run.to <= position) ++drawn;
    }
    return drawn;
}

qsizetype line_position(const NameRuns& runs, qsizetype drawn) {
    qsizetype marks = 0;  // before the one in hand
    qsizetype before = 0;
    for (const NameRun& run : runs) {
        if (run.from + marks < drawn) ++before;
        ++marks;
        if (run.to + marks < drawn) ++before;
        ++marks;
    }
    return drawn - before;
}

}  // namespace velmora
