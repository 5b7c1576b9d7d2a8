#pragma once

#include "names/destination.h"
#include "passes/needs_fix_rows.h"
#include "passes/pass_sink.h"
#include "passes/passes.h"
#include "window/rename_outcomes.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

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
    // While a pass runs, the boxes stay as they are: a rename pass has taken
    // which entries to leave out as it began, and the boxes show that.
    // Its rows say why, for the destination the pass was asked for. A pass
    // that plans the rows again leaves the boxes free.
    void pass_started(DestinationChoice destination) {
        boxes_kept_ = !replacing_;
        destination_ = destination;
    }
    // Gives back the room kept for more rows, and sorts again what came in
    // meanwhile, once a pass has ended; the boxes can be changed again.
    void pass_ended();

    // The row showing "All files OK", or -1.
    int all_ok_row() const;
    bool is_entry(int row) const;
    // An entry a rename pass would rename: it has a check box. An entry only
    // the destination refuses has none.
    bool is_renamed(int row) const;

    // Checks or unchecks the given rows' entries at once.
    void set_checked(const QList<int>& rows, bool checked);
    void set_all_checked(bool checked);
    bool is_checked(int row) const;

    // The entries left out, by exact name, for the next rename pass. They stay
    // left out when a refresh lists them again, until forget_left_out.
    const LeftOut& left_out() const { return left_out_; }
    void forget_left_out();

    // Rows of another folder or scope than the one asked for: greyed, and
    // their boxes cannot be changed.
    void set_stale(bool stale);
    bool stale() const { return stale_; }
    // The next pass's rows replace these once it has ended, in one update
    // that keeps the current row, the selection and the sorting, where the
    // same entries come back.
    void replace_rows_at_pass_end() { replacing_ = true; }
    // Why the last rename pass failed on some of the entries listed: their
    // rows say so, until the list is cleared.
    void set_failures(RenameFailures failures);

signals:
    // The user checked or unchecked entries.
    void boxes_changed();

private:
    std::size_t source_row(int row) const;
    QString shown_name(std::size_t source) const;
    QString shown_new_name(std::size_t source) const;
    QString cell_text(std::size_t source, int column) const;
    QString why(std::size_t source) const;
    // A cell's tooltip, in plain text.
    QString description(std::size_t source, int column) const;
    void sort_rows();

    NeedsFixRows rows_;
    // Which source row each shown row is, while sorted; empty: listing order.
    std::vector<std::uint32_t> order_;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
    void swap_in_replacement();

    LeftOut left_out_;
    bool boxes_kept_ = false;
    DestinationChoice destination_;
    bool stale_ = false;
    bool replacing_ = false;  // the running pass's rows go to replacement_
    bool replaced_ = false;   // its list was cleared: replacement_ is the list
    NeedsFixRows replacement_;
    RenameFailures failures_;
};

}  // namespace velmora
