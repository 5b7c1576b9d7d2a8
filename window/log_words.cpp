#include "window/log_words.h"

#include "names/system_error_text.h"
#include "window/bidi_isolation.h"
#include "window/display_text.h"
#include "window/refusal_words.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace velmora {

namespace {

class LogWords {
    Q_DECLARE_TR_FUNCTIONS(LogWords)
};

QString number(std::uint64_t value) {
    return QLocale().toString(static_cast<qulonglong>(value));
}

// A number inside a reason, in decimal as the command line shows it.
QString decimal_number(std::uint64_t value) {
    return QString::number(static_cast<qulonglong>(value));
}

QString quoted(std::u32string_view name) {
    return to_qstring(quote_path(name));
}

int count_of(std::uint64_t value) {
    return value > static_cast<std::uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(value);
}

QString system_error_words(const Why& why) {
    if (why.other.empty()) return to_qstring(system_error_text(why.error, why.path));
    return to_qstring(system_error_text(why.error, why.path, why.other));
}

}  // namespace

QString why_words(const Why& why) {
    using Reason = Why::Reason;
    // All placeholders at once: a name that holds "%2" stays as it is.
    switch (why.reason) {
        case Reason::system_error:
            return system_error_words(why);
        case Reason::null_byte_in_folder:
            return LogWords::tr("embedded null byte");
        case Reason::slash_in_clean_name:
            return LogWords::tr("clean name %1 contains '/'").arg(quoted(why.name));
        case Reason::no_free_name:
            return LogWords::tr("no free name among the first %1 candidates for %2")
                .arg(decimal_number(why.count), quoted(why.name));
        case Reason::name_too_long:
            return LogWords::tr(
                       "new name %1 would be %2 bytes long; this file system takes at most %3")
                .arg(quoted(why.name), decimal_number(why.count), decimal_number(why.limit));
        case Reason::rules_failed:
            return to_qstring(why.name);
        case Reason::mount_point:
            return LogWords::tr("a mount point: the walk stays on one mount");
        case Reason::holds_itself:
            return LogWords::tr("the same folder as one that holds it");
        case Reason::gone:
            return LogWords::tr("no longer there under this name");
        case Reason::not_the_folder_found:
            return LogWords::tr("not entered: it is no longer the folder the walk found");
        case Reason::moved_out:
            return LogWords::tr(
                "moved out of its place in the tree while the walk was in it; nothing more is "
                "done in it");
        case Reason::walk_gave_up:
            if (why.error == 0) {
                return LogWords::tr(
                    "moved or replaced while the walk ran; nothing more is done in it or in the "
                    "folders that hold it");
            }
            return LogWords::tr("%1; nothing more is done in it or in the folders that hold it")
                .arg(system_error_words(why));
        case Reason::another_entry:
            return LogWords::tr("another entry has this name now; %1 is not restored")
                .arg(quoted(why.name));
        case Reason::not_confirmed:
            return LogWords::tr(
                       "it could not be confirmed as the entry renamed; %1 is not restored")
                .arg(quoted(why.name));
        case Reason::cannot_tell:
            return LogWords::tr(
                       "cannot tell it from an entry created since the renames; %1 is not "
                       "restored")
                .arg(quoted(why.name));
        case Reason::created_since:
            return LogWords::tr(
                       "an entry created since the renames has this name now; %1 is not restored")
                .arg(quoted(why.name));
        case Reason::changed_since:
            return LogWords::tr(
                       "it changed since the renames and may be another entry; %1 is not restored")
                .arg(quoted(why.name));
        case Reason::old_name_taken:
            return LogWords::tr("the old name %1 is taken now").arg(quoted(why.name));
        case Reason::folder_replaced:
            return LogWords::tr(
                "the folder was moved or replaced since the renames; its renames are not undone");
        case Reason::top_folder_replaced:
            return LogWords::tr(
                "The folder was moved or replaced since the renames; nothing was renamed back.");
        case Reason::pass_running:
            return LogWords::tr(
                "a rename pass or an undo is running in this folder; try again once it has ended");
        case Reason::journal_unreadable:
            return LogWords::tr("The rename journal cannot be read (%1).")
                .arg(to_qstring(system_error_text(why.error, why.path)));
        case Reason::journal_not_regular:
            return LogWords::tr("The rename journal %1 is not a regular file.")
                .arg(quoted(why.path));
        case Reason::journal_bad_line:
            return LogWords::tr("The rename journal %1 cannot be read at line %2.")
                .arg(quoted(why.path), decimal_number(why.count));
    }
    return {};
}

QString shown_why(const Why& why) {
    return display_text(from_qstring(why_words(why)));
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

QString worded(const LogLine& line, bool marked) {
    // Marked where they need to be drawn isolated: see bidi_isolation.h.
    const QString name = marked ? marked_name(line.name) : display_text(line.name);
    const QString other = marked ? marked_name(line.other) : display_text(line.other);
    const auto why = [&] { return shown_why(line.why); };
    switch (line.kind) {
        case LogLine::Kind::renamed:
            //: A log line: the entry's old name, then its new one.
            return LogWords::tr("Renamed: %1  →  %2").arg(name, other);
        case LogLine::Kind::restored:
            //: A log line of Undo Rename: the entry's name, then the old name it got back.
            return LogWords::tr("Restored: %1  →  %2").arg(name, other);
        case LogLine::Kind::error:
            //: A log line: the entry, then why it failed.
            return LogWords::tr("ERROR: %1 (%2)").arg(name, why());
        case LogLine::Kind::sanitize_error:
            //: A log line: the entry, then why its new name could not be made.
            return LogWords::tr("SANITIZE ERROR: %1 (%2)").arg(name, why());
        case LogLine::Kind::preview_error:
            return LogWords::tr("PREVIEW ERROR on %1: %2").arg(name, why());
        case LogLine::Kind::not_entered:
            //: A log line: a folder the walk of sub-folders leaves alone, and why.
            return LogWords::tr("Not entered: %1 (%2)").arg(name, why());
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
                // The journal's own line may be far up.
                if (line.undo_lost) {
                    summary += QStringLiteral(" (") +
                               LogWords::tr("undo will not outlive the window") + u')';
                }
                return summary;
            }
        case LogLine::Kind::restored_summary:
            //: The summary of Undo Rename; %n restored entries, %1 errors.
            return LogWords::tr("--- %n Files Restored. Errors: %1 ---", "", count_of(line.count))
                .arg(line.total);
        case LogLine::Kind::undone_already:
            return LogWords::tr("This rename pass was undone already.");
        case LogLine::Kind::journal_unwritable:
            return LogWords::tr(
                       "The rename journal cannot be written (%1); undo of this pass will not "
                       "outlive the window.")
                .arg(why());
        case LogLine::Kind::journal_undo_unnoted:
            return LogWords::tr(
                       "The rename journal cannot note this undo (%1); the pass may be offered for "
                       "undo again.")
                .arg(why());
        case LogLine::Kind::journal_problem:
            return why();
        case LogLine::Kind::journals_pruned:
            return LogWords::tr(
                       "Old rename journals removed: %1. The journal keeps the newest pass of each "
                       "folder and the 50 newest of the last 30 days.")
                .arg(decimal_number(line.count));
        case LogLine::Kind::cut_short:
            return LogWords::tr(
                "This rename pass was cut short; the renames its journal kept are undone.");
        case LogLine::Kind::still_refused:
            //: A log line after a rename pass: an entry the destination will still
            //: refuse, then what it does with it.
            return LogWords::tr("WARNING: %1: %2").arg(name, refusal_words(line.reasons));
    }
    return {};
}

QString counted_words(const LogLine& line, bool marked) {
    if (!line.not_counted) return worded(line, marked);
    //: A log line of the list refresh after a pass; %1 is the line itself.
    return LogWords::tr("%1 (not counted in the summary)").arg(worded(line, marked));
}

}  // namespace

QString log_words(const LogLine& line) {
    return counted_words(line, false);
}

QString log_line_words(const LogLine& line) {
    return counted_words(line, true);
}

QString box_title_words(const PassBox& box) {
    switch (box.kind) {
        case PassBox::Kind::no_folder:
            return LogWords::tr("No folder");
        case PassBox::Kind::cannot_read_folder:
        case PassBox::Kind::cannot_undo:
            return LogWords::tr("Error");
    }
    return {};
}

QString box_message_words(const PassBox& box) {
    // The folder and system error texts as they are.
    const auto with_folder = [&box](const QString& first_line) {
        return first_line + QLatin1Char('\n') + to_qstring(box.folder) + QStringLiteral("\n\n") +
               why_words(box.why);
    };
    switch (box.kind) {
        case PassBox::Kind::no_folder:
            return LogWords::tr("Please select a folder first.");
        case PassBox::Kind::cannot_read_folder:
            return with_folder(LogWords::tr("Cannot read directory:"));
        case PassBox::Kind::cannot_undo:
            return with_folder(LogWords::tr("Cannot undo the renames in:"));
    }
    return {};
}

}  // namespace velmora
