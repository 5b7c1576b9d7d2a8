#pragma once

#include "passes/pass_view.h"
#include "passes/passes.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Rows of the needs-fix list in one piece: each entry's exact name and new
// name back to back in one buffer, with a few numbers beside. A list of a
// million rows holds no million small strings; what a row shows, its reasons
// included, is made when it is shown.
class NeedsFixRows {
public:
    // Adds `rows` as one piece made at its exact size, and empties each of
    // them: a large folder's rows are never held twice.
    void append(std::vector<NeedsFixRow>& rows);
    // Takes over the pieces of `rows` whole: nothing is copied, however many
    // rows there are already.
    void append(NeedsFixRows&& rows);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();
    // Gives back the room kept for more rows.
    void squeeze();

    NeedsFixRow::Kind kind(std::size_t row) const { return at(row).row.kind; }
    std::string_view name(std::size_t row) const;
    std::string_view new_name(std::size_t row) const;
    // The whole row again, as the pass gave it.
    NeedsFixRow row(std::size_t row) const;

private:
    struct Row {
        std::uint32_t name_begin;
        std::uint32_t new_name_begin;
        std::uint32_t end;
        std::uint32_t number;   // of the numbered name, 0 for none
        std::uint32_t failure;  // 1 + index into the piece's failures, 0 for none
        NeedsFixRow::Kind kind;
        bool taken_by_case;
    };
    // Rows as they came over together, their names in one buffer.
    struct Piece {
        std::size_t first_row = 0;
        std::string text;
        std::vector<Row> rows;
        std::vector<std::u32string> failures;  // few: most rows are renamed
    };
    struct Found {
        const Piece& piece;
        const Row& row;
    };
    Found at(std::size_t row) const;

    std::vector<Piece> pieces_;
    std::size_t size_ = 0;
    // The piece last read: a view reads its rows in order.
    mutable std::size_t last_piece_ = 0;
};

// The needs-fix list: each entry whose name needs a fix, what it will become
// and why, with a check box to leave it out of the next rename pass. Display
// only: the passes never read it back, apart from the names left out.
class NeedsFixModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NeedsFix = 0, NewName = 1, Why = 2, column_count = 3 };

    explicit NeedsFixModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Sorts by a column; column -1 restores the order the folder listed them in.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void clear();
    // One insertion for the whole batch, so a folder of 100,000 names costs
    // one view update.
    void append(NeedsFixRows&& rows);
    // Gives back the room kept for more rows, and sorts again what came in
    // meanwhile, once a pass has ended.
    void pass_ended();

    // The row showing "All files OK", or -1.
    int all_ok_row() const;
    bool is_entry(int row) const;

    // Checks or unchecks the given rows' entries at once.
    void set_checked(const QList<int>& rows, bool checked);
    void set_all_checked(bool checked);
    bool is_checked(int row) const;

    // The entries left out, by exact name, for the next rename pass. They stay
    // left out when a refresh lists them again, until forget_left_out.
    const LeftOut& left_out() const { return left_out_; }
    void forget_left_out();

private:
    std::size_t source_row(int row) const;
    QString shown_name(std::size_t source) const;
    QString shown_new_name(std::size_t source) const;
    QString cell_text(std::size_t source, int column) const;
    QString why(std::size_t source) const;
    void sort_rows();

    NeedsFixRows rows_;
    // Which source row each shown row is, while sorted; empty: listing order.
    std::vector<std::uint32_t> order_;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
    LeftOut left_out_;
};

}  // namespace velmora
