#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <functional>

namespace velmora {

// The rows of the needs-fix list: display text only, never read back by the passes.
class NeedsFixModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The list's one column.
    enum Column { NeedsFix = 0 };

    explicit NeedsFixModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void clear();
    // One insertion for the whole batch, so a folder of 100,000 names costs
    // one view update.
    void append(const QStringList& rows);

    // What a row will become, asked only when its tooltip or accessible
    // description is wanted: given the row's text and how many rows before it
    // show the same text.
    std::function<QString(const QString& shown, int occurrence)> hint_for;

private:
    QVariant hint(int row) const;

    QStringList rows_;
};

}  // namespace velmora
