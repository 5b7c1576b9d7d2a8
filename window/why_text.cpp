#include "window/why_text.h"

#include "window/character_names.h"
#include "window/display_text.h"
#include "window/log_words.h"
#include "window/refusal_words.h"

#include "names/cleaning_reasons.h"
#include "names/destination_fixes.h"
#include "names/entry_name.h"

#include <QCoreApplication>
#include <QStringList>

#include <exception>

namespace velmora {

namespace {

class WhyText {
    Q_DECLARE_TR_FUNCTIONS(WhyText)

public:
    static QString rule(const CleaningReasons& reasons, CleaningRule rule);
    static QString characters(const std::u32string& characters);
};

// Characters that cannot be seen, or are taken for others, by their names.
QString shown(std::u32string_view text) {
    if (text.size() == 1 && !character_name(text[0]).isEmpty()) return character_name(text[0]);
    QString shown_text;
    for (const char32_t c : text) {
        const QString name = character_name(c);
        //: A character named within a text, as in "a‹tab›b".
        shown_text +=
            name.isEmpty() ? display_text(shown_character(c)) : WhyText::tr("‹%1›").arg(name);
    }
    return shown_text;
}

QString WhyText::characters(const std::u32string& characters) {
    QStringList quoted;
    for (const char32_t c : characters) {
        // A named character needs no quotation marks.
        const QString name = character_name(c);
        //: A character a rule acted on, between quotation marks.
        quoted.append(name.isEmpty() ? tr("‘%1’").arg(shown(std::u32string(1, c))) : name);
    }
    //: Separates the characters of a list, as in "‘:’, ‘?’".
    return quoted.join(tr(", "));
}

QString WhyText::rule(const CleaningReasons& reasons, CleaningRule rule) {
    switch (rule) {
        case CleaningRule::compatibility_folded:
            // A character that cannot be seen: what it became says enough.
            if (reasons.folded_from.size() == 1 &&
                !character_name(reasons.folded_from[0]).isEmpty())
                //: %1 is a character such as the no-break space, %2 what it became.
                return tr("%1 → %2").arg(shown(reasons.folded_from), shown(reasons.folded_to));
            //: %1 is a character such as the ligature fi, %2 what it became.
            return tr("compatibility form folded (%1 → %2)")
                .arg(shown(reasons.folded_from), shown(reasons.folded_to));
        case CleaningRule::composed:
            return tr("letters and accents composed");
        case CleaningRule::control_removed: {
            QStringList code_points;
            for (const char32_t c : reasons.controls)
                code_points.append(shown(std::u32string(1, c)));
            //: %1 is a code point such as U+0009.
            if (code_points.size() == 1)
                return tr("control character %1 removed").arg(code_points[0]);
            //: %1 lists code points such as U+0009, U+000A.
            return tr("control characters %1 removed").arg(code_points.join(tr(", ")));
        }
        case CleaningRule::replaced:
            //: %1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.
            return tr("%1 replaced").arg(characters(reasons.replaced));
        case CleaningRule::quotes_straightened:
            return tr("typographic quotes straightened");
        case CleaningRule::spacing_tidied:
            return tr("spacing tidied");
        case CleaningRule::leading_hyphens_removed:
            return tr("leading hyphens removed");
        case CleaningRule::trailing_dots_removed:
            return tr("trailing dots removed");
        case CleaningRule::trailing_spaces_removed:
            return tr("trailing spaces removed");
        case CleaningRule::hyphens_joined:
            return tr("double hyphens joined");
        case CleaningRule::dots_joined:
            return tr("repeated dots joined");
        case CleaningRule::untitled:
            return tr("nothing left: named ‘untitled’");
        case CleaningRule::shortened:
            //: %1 is the length cap, 240.
            return tr("shortened to %1 characters").arg(cleaning_length_cap);
    }
    return {};
}

}  // namespace

QString why_text(const NeedsFixRow& row, DestinationChoice destination) {
    if (row.kind == NeedsFixRow::Kind::all_ok) return {};
    // The reason in the same words as the log's line about the entry.
    if (row.kind == NeedsFixRow::Kind::unreadable) {
        return row.failure ? shown_why(*row.failure) : QString();
    }
    if (row.failure) {
        //: %1 says why the rename pass would leave the entry as it is.
        return WhyText::tr("Not renamed: %1").arg(shown_why(*row.failure));
    }
    CleaningReasons reasons;
    DestinationReasons fixed;
    // An entry that is only refused keeps its name: nothing is changed in it.
    if (row.renamed) {
        try {
            const std::u32string path = decode_entry_name(row.name);
            const std::size_t slash = path.rfind(U'/');
            const std::u32string name =
                slash == std::u32string::npos ? path : path.substr(slash + 1);
            if (destination.destination == Destination::rules_only) {
                reasons = explain_cleaning(name).reasons;
            } else {
                DestinationName ready = explain_for_destination(name, destination);
                reasons = std::move(ready.cleaning);
                for (DestinationReason& reason : ready.reasons) {
                    if (reason.fixed) fixed.push_back(std::move(reason));
                }
            }
        } catch (const std::exception&) {
            // No reasons rather than a wrong one; the new name still shows.
        }
    }
    QStringList parts;
    for (const CleaningRule rule : reasons.rules) parts.append(WhyText::rule(reasons, rule));
    // What the destination needs beyond the rules, then what it will still refuse.
    for (const DestinationReason& reason : fixed) parts.append(refusal_words(reason));
    for (const DestinationReason& reason : row.destination) parts.append(refusal_words(reason));
    if (row.number > 0) {
        parts.append(row.taken_by_case
                         //: The clean name differs only in letter case from another entry's.
                         ? WhyText::tr("name taken by case: numbered (%1)").arg(row.number)
                         : WhyText::tr("name taken: numbered (%1)").arg(row.number));
    }
    //: Separates the reasons of one row.
    return parts.join(WhyText::tr("; "));
}

}  // namespace velmora
