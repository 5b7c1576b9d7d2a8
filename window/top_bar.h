#pragma once

#include <QFrame>

#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

// The top bar: the folder field with its label, Browse, and Include
// sub-folders. The field keeps the exact text of a chosen folder while it
// shows it, so that a path with undecodable bytes reaches the passes
// unchanged.
class TopBar : public QFrame {
    Q_OBJECT

public:
    explicit TopBar(QWidget* parent = nullptr);

    // The folder field's text, exactly.
    std::u32string folder_text() const;
    void set_folder_text(std::u32string_view text);
    bool subfolders() const;

    QLineEdit* folder_field() const { return directory_entry_; }
    QPushButton* browse_button() const { return browse_button_; }
    QCheckBox* subfolders_check() const { return subfolders_check_; }

signals:
    // Enter in the folder field.
    void folder_entered();

private:
    std::u32string directory_var_;
    QLabel* folder_label_ = nullptr;
    QLineEdit* directory_entry_ = nullptr;
    QPushButton* browse_button_ = nullptr;
    QCheckBox* subfolders_check_ = nullptr;
};

}  // namespace velmora
