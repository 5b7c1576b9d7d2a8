#include "window/top_bar.h"

#include "window/bottom_bar.h"
#include "window/display_text.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

namespace {

constexpr int frame_padding = 10;
constexpr int widget_gap = 5;
constexpr int folder_field_least_characters = 12;

}  // namespace

TopBar::TopBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("top_frame"));
    setAccessibleName(tr("Folder"));

    folder_label_ = new QLabel(tr("Selected &folder:"), this);
    folder_label_->setObjectName(QStringLiteral("folder_label"));

    directory_entry_ = new QLineEdit(this);
    directory_entry_->setObjectName(QStringLiteral("directory_entry"));
    // Room for 70 digits where the window is wide enough, growing with it,
    // and never so wide that a small screen cannot show the window.
    const QFontMetrics metrics(directory_entry_->font());
    const int frame_width =
        directory_entry_->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    directory_entry_->setMinimumWidth(
        frame_width + folder_field_least_characters * metrics.horizontalAdvance(QLatin1Char('0')));
    directory_entry_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(directory_entry_, &QLineEdit::returnPressed, this, &TopBar::folder_entered);
    // A folder dropped on the field is opened by the window, not typed in as a URL.
    directory_entry_->setAcceptDrops(false);
    folder_label_->setBuddy(directory_entry_);
    directory_entry_->setAccessibleName(tr("Selected folder"));
    directory_entry_->setAccessibleDescription(
        tr("Path of the folder whose entry names are checked and renamed"));

    browse_button_ = make_button(tr("&Browse"), "browse_button", this);
    browse_button_->setAccessibleName(tr("Browse"));

    subfolders_check_ = new QCheckBox(tr("Include &sub-folders"), this);
    subfolders_check_->setObjectName(QStringLiteral("subfolders_check"));
    subfolders_check_->setAccessibleName(tr("Include sub-folders"));
    subfolders_check_->setAccessibleDescription(
        tr("Also list and rename the entries of every folder below the selected one"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(frame_padding, frame_padding, frame_padding, frame_padding);
    layout->setSpacing(0);
    layout->addWidget(folder_label_);
    layout->addSpacing(widget_gap);
    layout->addWidget(directory_entry_);
    layout->addSpacing(widget_gap);
    layout->addWidget(browse_button_);
    layout->addSpacing(2 * widget_gap);
    layout->addWidget(subfolders_check_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

std::u32string TopBar::folder_text() const {
    const QString shown = directory_entry_->text();
    if (shown == to_qstring(directory_var_)) {
        return directory_var_;
    }
    return from_qstring(shown);
}

void TopBar::set_folder_text(std::u32string_view text) {
    directory_var_ = text;
    directory_entry_->setText(to_qstring(text));
}

bool TopBar::subfolders() const {
    return subfolders_check_->isChecked();
}

}  // namespace velmora
