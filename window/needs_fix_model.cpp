#include "window/needs_fix_model.h"

#include <algorithm>

namespace velmora {

NeedsFixModel::NeedsFixModel(QObject* parent) : QAbstractListModel(parent) {}

int NeedsFixModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant NeedsFixModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return rows_.at(index.row());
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
    const QString& shown = rows_.at(row);
    const auto occurrence = std::count(rows_.cbegin(), rows_.cbegin() + row, shown);
    const QString text = hint_for(shown, static_cast<int>(occurrence));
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
    if (rows_.isEmpty()) {
        return;
    }
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void NeedsFixModel::append(const QStringList& rows) {
    if (rows.isEmpty()) {
        return;
    }
    const auto first = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    rows_ += rows;
    endInsertRows();
}

}  // namespace velmora
