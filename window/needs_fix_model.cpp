#include "window/needs_fix_model.h"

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
        default:
            return {};
    }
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
