#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace velmora {

// Rows as shown, in one piece: their texts back to back and where each ends,
// so that a list of a million rows holds no million small strings.
class ShownRows {
public:
    void append(QStringView row);
    // Adds one row shown through the display filter.
    void append_shown(std::u32string_view name);
    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    QStringView at(std::size_t row) const;
    void append(const ShownRows& rows);
    void clear();
    // Gives back the room kept for more rows.
    void squeeze();

private:
    QString text_;
    std::vector<std::uint32_t> ends_;
};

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
    void append(ShownRows&& rows);
    // Gives back the room kept for more rows, once a pass has ended.
    void squeeze() { rows_.squeeze(); }

    // What a row will become, asked only when its tooltip or accessible
    // description is wanted: given the row's text and how many rows before it
    // show the same text.
    std::function<QString(const QString& shown, int occurrence)> hint_for;

private:
    QVariant hint(int row) const;

    ShownRows rows_;
};

}  // namespace velmora
