#include "window/needs_fix_model.h"

#include "window/display_text.h"

namespace velmora {

void ShownRows::append(QStringView row) {
    text_.append(row);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void ShownRows::append_shown(std::u32string_view name) {
    append_display_text(text_, name);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void ShownRows::append(const ShownRows& rows) {
    const auto offset = static_cast<std::uint32_t>(text_.size());
    text_.append(rows.text_);
    for (const std::uint32_t end : rows.ends_) ends_.push_back(offset + end);
}

QStringView ShownRows::at(std::size_t row) const {
    const std::uint32_t begin = row == 0 ? 0 : ends_[row - 1];
    return QStringView(text_).mid(begin, ends_[row] - begin);
}

void ShownRows::clear() {
    text_ = QString();
    ends_ = {};
}

void ShownRows::squeeze() {
    text_.squeeze();
    ends_.shrink_to_fit();
}

NeedsFixModel::NeedsFixModel(QObject* parent) : QAbstractListModel(parent) {}

int NeedsFixModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant NeedsFixModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return rows_.at(static_cast<std::size_t>(index.row())).toString();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return hint(index.row());
        default:
            return {};
    }
}

QVariant NeedsFixModel::hint(int row) const {
    if (!hint_for) return {};
    const auto at = static_cast<std::size_t>(row);
    const QStringView shown = rows_.at(at);
    int occurrence = 0;
    for (std::size_t before = 0; before < at; ++before) {
        if (rows_.at(before) == shown) ++occurrence;
    }
    const QString text = hint_for(shown.toString(), occurrence);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant NeedsFixModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section != NeedsFix) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("Filenames Requiring Sanitization");
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        default:
            return {};
    }
}

void NeedsFixModel::clear() {
    if (rows_.empty()) {
        return;
    }
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void NeedsFixModel::append(ShownRows&& rows) {
    if (rows.empty()) {
        return;
    }
    const auto first = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    // The first piece of a list is taken over whole, without a copy.
    if (rows_.empty()) {
        rows_ = std::move(rows);
    } else {
        rows_.append(rows);
    }
    endInsertRows();
}

}  // namespace velmora
