#pragma once

#include "names/destination.h"

#include <QFrame>

#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

// The top bar: the folder field with its label, Browse, and Include
// sub-folders; then where the files are going: the destination, its folder
// there, and whether to change only what it refuses. It stays one row where
// everything fits at its full width, else the destination goes to a second
// row, or to as many as it needs: nothing is cut, in any language. The field
// keeps the exact text of a chosen folder while it shows it, so that a path
// with undecodable bytes reaches the passes unchanged.
class TopBar : public QFrame {
    Q_OBJECT

public:
    explicit TopBar(QWidget* parent = nullptr);

    // The folder field's text, exactly.
    std::u32string folder_text() const;
    void set_folder_text(std::u32string_view text);
    bool subfolders() const;

    // The destination as chosen; "change only what it refuses" counts only
    // with a destination.
    DestinationChoice destination() const;
    // As the destination writes it ("D:\Backup\Photos"); empty for the default.
    std::u32string destination_folder() const;
    void set_destination(DestinationChoice choice, std::u32string_view folder);
    // Greys the destination's controls out, or back: "change only what it
    // refuses" only with a destination.
    void set_destination_enabled(bool enabled);

    QLineEdit* folder_field() const { return directory_entry_; }
    QPushButton* browse_button() const { return browse_button_; }
    QCheckBox* subfolders_check() const { return subfolders_check_; }
    QComboBox* destination_box() const { return destination_box_; }
    QLineEdit* destination_folder_field() const { return destination_entry_; }
    QCheckBox* only_refused_check() const { return only_refused_check_; }

    // As narrow as the bar can be made: every group on a row of its own.
    QSize minimumSizeHint() const override;

signals:
    // Enter in the folder field.
    void folder_entered();
    // The user chose another destination, or changed how names change for
    // it, or pressed Enter in its folder field.
    void destination_changed();
    // A new layout changed the bar's height.
    void rearranged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Widgets that stay together on one row, with the gaps between them.
    struct Group {
        std::vector<QWidget*> widgets;
        std::vector<int> gaps_after;
        QWidget* stretching = nullptr;
    };
    void create_folder_group();
    void create_destination_groups();
    // Lays the bar out for a width; a row number for each group.
    void arrange(int width);
    std::vector<int> rows_for(int width) const;
    int group_width(const Group& group, bool preferred) const;

    std::u32string directory_var_;
    QLabel* folder_label_ = nullptr;
    QLineEdit* directory_entry_ = nullptr;
    QPushButton* browse_button_ = nullptr;
    QCheckBox* subfolders_check_ = nullptr;
    QLabel* destination_label_ = nullptr;
    QComboBox* destination_box_ = nullptr;
    QLabel* destination_folder_label_ = nullptr;
    QLineEdit* destination_entry_ = nullptr;
    QCheckBox* only_refused_check_ = nullptr;

    std::vector<Group> groups_;
    std::vector<int> rows_;  // as arrange last laid the groups out
};

}  // namespace velmora
