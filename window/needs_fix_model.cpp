#include "window/needs_fix_model.h"

#include "names/entry_name.h"
#include "window/bidi_isolation.h"
#include "window/character_names.h"
#include "window/display_text.h"
#include "window/log_words.h"
#include "window/tooltip_text.h"
#include "window/why_text.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <utility>

namespace velmora {

NeedsFixModel::NeedsFixModel(QObject* parent) : QAbstractTableModel(parent) {}

int NeedsFixModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NeedsFixModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : column_count;
}

std::size_t NeedsFixModel::source_row(int row) const {
    const auto at = static_cast<std::size_t>(row);
    return order_.empty() ? at : order_[at];
}

QString NeedsFixModel::shown_name(std::size_t source) const {
    switch (rows_.kind(source)) {
        case NeedsFixRow::Kind::all_ok:
            return tr("All files OK");
        case NeedsFixRow::Kind::unreadable:
            //: A row of an entry whose name could not be read or cleaned; %1 is the name.
            return tr("[UNREADABLE] %1").arg(display_text(decode_entry_name(rows_.name(source))));
        case NeedsFixRow::Kind::entry:
            break;
    }
    return display_text(decode_entry_name(rows_.name(source)));
}

QString NeedsFixModel::shown_new_name(std::size_t source) const {
    return display_text(decode_entry_name(rows_.new_name(source)));
}

QString NeedsFixModel::cell_text(std::size_t source, int column) const {
    if (column == NeedsFix) return shown_name(source);
    if (rows_.kind(source) == NeedsFixRow::Kind::all_ok) return {};
    if (column == NewName) {
        // What Apply will do with it: nothing.
        if (!left_out_.empty() && rows_.kind(source) == NeedsFixRow::Kind::entry &&
            left_out_.contains(std::string(rows_.name(source)))) {
            //: The new name of an entry whose box is unchecked.
            return tr("(left out: keeps its name)");
        }
        return shown_new_name(source);
    }
    return why(source);
}

QString NeedsFixModel::why(std::size_t source) const {
    if (!failures_.empty() && rows_.kind(source) == NeedsFixRow::Kind::entry) {
        const auto failed = failures_.find(std::string(rows_.name(source)));
        if (failed != failures_.end()) {
            //: Why the last rename pass could not rename the entry.
            return tr("Rename failed: %1").arg(shown_why(failed->second));
        }
    }
    return why_text(rows_.row(source), destination_);
}

void NeedsFixModel::set_failures(RenameFailures failures) {
    failures_ = std::move(failures);
    if (!rows_.empty()) emit dataChanged(index(0, Why), index(rowCount() - 1, Why));
}

QString NeedsFixModel::description(std::size_t source, int column) const {
    if (column != NeedsFix) return cell_text(source, column);
    // What the entry will become, read with the entry itself, and what in its
    // name cannot be seen.
    const QString new_name = cell_text(source, NewName);
    QString text = new_name.isEmpty() ? why(source) : QStringLiteral("→ ") + new_name;
    const QString unseen = named_characters_in(decode_entry_name(rows_.name(source)));
    //: In the tooltip of an entry: %1 names characters of its name that cannot be seen.
    if (!unseen.isEmpty()) text += QLatin1Char('\n') + tr("Its name holds: %1").arg(unseen);
    return text;
}

QVariant NeedsFixModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) {
        return {};
    }
    const std::size_t source = source_row(index.row());
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            // A name is drawn as an isolated run of bidirectional text.
            if (column == NeedsFix || (column == NewName && !rows_.new_name(source).empty()))
                return isolated(cell_text(source, column));
            return cell_text(source, column);
        case Qt::AccessibleTextRole:
            return cell_text(source, column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::CheckStateRole:
            if (column != NeedsFix || !is_renamed(index.row())) return {};
            return is_checked(index.row()) ? Qt::Checked : Qt::Unchecked;
        case Qt::FontRole:
            if (rows_.kind(source) != NeedsFixRow::Kind::all_ok) return {};
            {
                QFont font;
                font.setItalic(true);
                return font;
            }
        case Qt::ToolTipRole:
            if (rows_.kind(source) == NeedsFixRow::Kind::all_ok) return {};
            return wrapped_tooltip(description(source, column));
        case Qt::AccessibleDescriptionRole:
            if (rows_.kind(source) == NeedsFixRow::Kind::all_ok) return {};
            return description(source, column);
        default:
            return {};
    }
}

bool NeedsFixModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || index.column() != NeedsFix || !is_renamed(index.row()) ||
        boxes_kept_ || stale_) {
        return false;
    }
    set_checked({index.row()}, value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags NeedsFixModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // A flat list: the view, told so, never looks for rows below a row.
    const NeedsFixRow::Kind kind = rows_.kind(source_row(index.row()));
    // Another folder's rows are drawn greyed, as disabled ones are.
    const Qt::ItemFlags enabled = stale_ ? Qt::NoItemFlags : Qt::ItemIsEnabled;
    if (kind == NeedsFixRow::Kind::all_ok) return enabled | Qt::ItemNeverHasChildren;
    Qt::ItemFlags flags = enabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == NeedsFix && is_renamed(index.row())) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVariant NeedsFixModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    switch (role) {
        case Qt::DisplayRole:
            switch (section) {
                case NeedsFix:
                    return tr("Filenames Requiring Sanitization");
                case NewName:
                    return tr("New name");
                case Why:
                    return tr("Why");
                default:
                    return {};
            }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        default:
            return {};
    }
}

int NeedsFixModel::all_ok_row() const {
    // The row comes last, after any unreadable names, also when sorted.
    if (rows_.empty()) return -1;
    const int last = rowCount() - 1;
    return rows_.kind(source_row(last)) == NeedsFixRow::Kind::all_ok ? last : -1;
}

bool NeedsFixModel::is_entry(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < rows_.size() &&
           rows_.kind(source_row(row)) == NeedsFixRow::Kind::entry;
}

bool NeedsFixModel::is_renamed(int row) const {
    return is_entry(row) && rows_.renamed(source_row(row));
}

bool NeedsFixModel::is_checked(int row) const {
    if (left_out_.empty()) return true;
    return !left_out_.contains(std::string(rows_.name(source_row(row))));
}

void NeedsFixModel::set_checked(const QList<int>& rows, bool checked) {
    if (boxes_kept_ || stale_) return;
    int first = -1;
    int last = -1;
    for (const int row : rows) {
        if (!is_renamed(row)) continue;
        std::string name(rows_.name(source_row(row)));
        if (checked) {
            left_out_.erase(name);
        } else {
            left_out_.insert(std::move(name));
        }
        first = first < 0 ? row : std::min(first, row);
        last = std::max(last, row);
    }
    if (first < 0) return;
    emit dataChanged(index(first, NeedsFix), index(last, NewName));
    emit boxes_changed();
}

void NeedsFixModel::set_all_checked(bool checked) {
    if (boxes_kept_ || stale_) return;
    if (checked) {
        left_out_.clear();
    } else {
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (rows_.kind(row) == NeedsFixRow::Kind::entry && rows_.renamed(row)) {
                left_out_.emplace(rows_.name(row));
            }
        }
    }
    if (rows_.empty()) return;
    emit dataChanged(index(0, NeedsFix), index(rowCount() - 1, NewName));
    emit boxes_changed();
}

void NeedsFixModel::forget_left_out() {
    if (left_out_.empty()) return;
    left_out_.clear();
    if (!rows_.empty()) {
        emit dataChanged(index(0, NeedsFix), index(rowCount() - 1, NewName));
    }
}

void NeedsFixModel::set_stale(bool stale) {
    if (stale == stale_) return;
    stale_ = stale;
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, column_count - 1));
}

void NeedsFixModel::clear() {
    if (replacing_) {
        replaced_ = true;
        replacement_.clear();
        return;
    }
    failures_.clear();
    if (rows_.empty()) {
        return;
    }
    beginResetModel();
    rows_.clear();
    order_.clear();
    endResetModel();
}

void NeedsFixModel::append(NeedsFixRows&& rows) {
    if (rows.empty()) {
        return;
    }
    if (replacing_) {
        replacement_.append(std::move(rows));
        return;
    }
    const auto first = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    const std::size_t old_size = rows_.size();
    rows_.append(std::move(rows));
    // While sorted, new rows wait at the end until the pass has ended.
    if (!order_.empty()) {
        for (std::size_t row = old_size; row < rows_.size(); ++row) {
            order_.push_back(static_cast<std::uint32_t>(row));
        }
    }
    endInsertRows();
}

void NeedsFixModel::swap_in_replacement() {
    replacing_ = false;
    if (!std::exchange(replaced_, false)) return;
    bool same = replacement_.size() == rows_.size();
    for (std::size_t row = 0; same && row < rows_.size(); ++row) {
        same =
            replacement_.kind(row) == rows_.kind(row) && replacement_.name(row) == rows_.name(row);
    }
    if (!same) {
        // Other entries: a new list.
        beginResetModel();
        rows_ = std::move(replacement_);
        order_.clear();
        endResetModel();
    } else {
        // The same entries in the same order: the view keeps its place.
        rows_ = std::move(replacement_);
        if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, column_count - 1));
    }
    replacement_ = NeedsFixRows();
}

void NeedsFixModel::pass_ended() {
    swap_in_replacement();
    boxes_kept_ = false;
    rows_.squeeze();
    if (sort_column_ >= 0) sort(sort_column_, sort_order_);
}

void NeedsFixModel::sort(int column, Qt::SortOrder order) {
    sort_column_ = column >= 0 && column < column_count ? column : -1;
    sort_order_ = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::uint32_t> sources;
    sources.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before) {
        sources.push_back(static_cast<std::uint32_t>(source_row(index.row())));
    }

    sort_rows();

    // Where each source row is shown now.
    std::vector<std::uint32_t> shown_at(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        shown_at[source_row(static_cast<int>(row))] = static_cast<std::uint32_t>(row);
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        after.append(index(static_cast<int>(shown_at[sources[static_cast<std::size_t>(i)]]),
                           before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void NeedsFixModel::sort_rows() {
    if (sort_column_ < 0 || rows_.empty()) {
        order_.clear();
        return;
    }
    // Collation keys once per row, as a file manager orders names: by the
    // user's language, digits by their value.
    // The C locale collates by code point alone; the root order serves it better.
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        keys.push_back(collator.sortKey(cell_text(row, sort_column_)));
    }
    order_.resize(rows_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    const bool descending = sort_order_ == Qt::DescendingOrder;
    std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        // "All files OK" is no entry and stays last.
        const bool a_ok = rows_.kind(a) == NeedsFixRow::Kind::all_ok;
        const bool b_ok = rows_.kind(b) == NeedsFixRow::Kind::all_ok;
        if (a_ok != b_ok) return b_ok;
        const int compared = keys[a].compare(keys[b]);
        return descending ? compared > 0 : compared < 0;
    });
}

}  // namespace velmora
