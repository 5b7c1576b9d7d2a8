#include "window/top_bar.h"

#include "window/bottom_bar.h"
#include "window/display_text.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace velmora {

namespace {

constexpr int frame_padding = 10;
constexpr int widget_gap = 5;
constexpr int folder_field_least_characters = 12;
// The folder field's own width, and the destination folder's, when the bar
// is wide enough for one row.
constexpr int folder_field_characters = 70;
constexpr int destination_field_characters = 24;

// A line edit's frame and margins beside the text it holds.
int field_frame(const QLineEdit* field) {
    const QFontMetrics metrics(field->font());
    return field->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
}

int digits_width(const QLineEdit* field, int digits) {
    return field_frame(field) + digits * field->fontMetrics().horizontalAdvance(QLatin1Char('0'));
}

}  // namespace

TopBar::TopBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("top_frame"));
    setAccessibleName(tr("Folder"));
    create_folder_group();
    create_destination_groups();

    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(frame_padding, frame_padding, frame_padding, frame_padding);
    rows->setSpacing(2 * widget_gap);
    // Laid out for the window's width until the bar has one of its own.
    arrange(parent != nullptr ? parent->width() : 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TopBar::create_folder_group() {
    folder_label_ = new QLabel(tr("Selected &folder:"), this);
    folder_label_->setObjectName(QStringLiteral("folder_label"));

    directory_entry_ = new QLineEdit(this);
    directory_entry_->setObjectName(QStringLiteral("directory_entry"));
    // Room for 70 digits where the window is wide enough, growing with it,
    // and never so wide that a small screen cannot show the window.
    directory_entry_->setMinimumWidth(
        digits_width(directory_entry_, folder_field_least_characters));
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

    groups_.push_back({{folder_label_, directory_entry_, browse_button_, subfolders_check_},
                       {widget_gap, widget_gap, 2 * widget_gap, 0},
                       directory_entry_});
}

void TopBar::create_destination_groups() {
    destination_label_ = new QLabel(tr("&Destination:"), this);
    destination_label_->setObjectName(QStringLiteral("destination_label"));
    destination_box_ = new QComboBox(this);
    destination_box_->setObjectName(QStringLiteral("destination_box"));
    const std::pair<Destination, QString> items[] = {
        {Destination::rules_only, tr("Cleaning rules only")},
        {Destination::windows, tr("Windows PC or drive")},
        {Destination::usb, tr("USB stick or memory card (FAT32)")},
        {Destination::onedrive, tr("OneDrive or SharePoint")},
    };
    for (const auto& [destination, text] : items) {
        destination_box_->addItem(text, static_cast<int>(destination));
    }
    // Every item's whole text, whichever is shown.
    destination_box_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    destination_box_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Qt on Linux names a combo box by its current item: a screen reader
    // reads the label through the label's relation to its buddy.
    destination_label_->setBuddy(destination_box_);
    destination_box_->setAccessibleName(tr("Destination"));
    destination_box_->setAccessibleDescription(
        tr("Where the files are going: what it refuses is fixed, or shown where it cannot be"));

    //: The folder at the destination that the entries go into.
    destination_folder_label_ = new QLabel(tr("Destination fold&er:"), this);
    destination_folder_label_->setObjectName(QStringLiteral("destination_folder_label"));
    destination_entry_ = new QLineEdit(this);
    destination_entry_->setObjectName(QStringLiteral("destination_entry"));
    //: An example of a folder as Windows writes it: a drive letter, a colon and backslashes.
    destination_entry_->setPlaceholderText(tr("D:\\Backup\\Photos"));
    destination_entry_->setMinimumWidth(
        digits_width(destination_entry_, folder_field_least_characters));
    destination_entry_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    destination_entry_->setAcceptDrops(false);
    destination_folder_label_->setBuddy(destination_entry_);
    destination_entry_->setAccessibleName(tr("Destination folder"));
    destination_entry_->setAccessibleDescription(
        tr("The folder the entries go into, as the destination writes it; when empty, D:\\ and "
           "the selected folder's own name"));
    connect(destination_entry_, &QLineEdit::returnPressed, this, &TopBar::destination_changed);

    only_refused_check_ = new QCheckBox(tr("Change only what it &refuses"), this);
    only_refused_check_->setObjectName(QStringLiteral("only_refused_check"));
    only_refused_check_->setAccessibleName(tr("Change only what it refuses"));
    only_refused_check_->setAccessibleDescription(
        tr("Instead of the cleaning rules, change only what the destination refuses"));
    only_refused_check_->setEnabled(false);

    connect(destination_box_, &QComboBox::currentIndexChanged, this, [this] {
        set_destination_enabled(destination_box_->isEnabled());
        emit destination_changed();
    });
    connect(only_refused_check_, &QCheckBox::toggled, this, &TopBar::destination_changed);

    groups_.push_back({{destination_label_, destination_box_}, {widget_gap, 0}, nullptr});
    groups_.push_back(
        {{destination_folder_label_, destination_entry_}, {widget_gap, 0}, destination_entry_});
    groups_.push_back({{only_refused_check_}, {0}, nullptr});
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

DestinationChoice TopBar::destination() const {
    DestinationChoice choice;
    choice.destination = static_cast<Destination>(destination_box_->currentData().toInt());
    choice.only_refused =
        choice.destination != Destination::rules_only && only_refused_check_->isChecked();
    return choice;
}

std::u32string TopBar::destination_folder() const {
    return from_qstring(destination_entry_->text());
}

void TopBar::set_destination(DestinationChoice choice, std::u32string_view folder) {
    const int index = destination_box_->findData(static_cast<int>(choice.destination));
    destination_box_->setCurrentIndex(std::max(index, 0));
    only_refused_check_->setChecked(choice.only_refused);
    destination_entry_->setText(to_qstring(folder));
}

void TopBar::set_destination_enabled(bool enabled) {
    destination_box_->setEnabled(enabled);
    destination_entry_->setEnabled(enabled);
    only_refused_check_->setEnabled(enabled &&
                                    destination().destination != Destination::rules_only);
}

int TopBar::group_width(const Group& group, bool preferred) const {
    int width = 0;
    for (std::size_t i = 0; i < group.widgets.size(); ++i) {
        const QWidget* widget = group.widgets[i];
        int own = preferred ? widget->sizeHint().width() : widget->minimumSizeHint().width();
        own = std::max(own, widget->minimumWidth());
        if (preferred && widget == directory_entry_) {
            own = digits_width(directory_entry_, folder_field_characters);
        } else if (preferred && widget == destination_entry_) {
            own = digits_width(destination_entry_, destination_field_characters);
        }
        width += own + group.gaps_after[i];
    }
    return width;
}

std::vector<int> TopBar::rows_for(int width) const {
    const int room = width - 2 * frame_padding;
    const int group_gap = 2 * widget_gap;
    int one_row = -group_gap;
    for (const Group& group : groups_) one_row += group_width(group, true) + group_gap;
    std::vector<int> rows(groups_.size(), 0);
    if (room >= one_row) return rows;
    // The folder's own row first, then the destination's groups, as many on
    // each row as fit.
    int row = 1;
    int used = 0;
    for (std::size_t i = 1; i < groups_.size(); ++i) {
        const int needed = group_width(groups_[i], false);
        if (used > 0 && used + group_gap + needed > room) {
            ++row;
            used = 0;
        }
        used += (used > 0 ? group_gap : 0) + needed;
        rows[i] = row;
    }
    return rows;
}

void TopBar::arrange(int width) {
    const std::vector<int> wanted = rows_for(width);
    if (wanted == rows_) return;
    const bool first = rows_.empty();
    rows_ = wanted;

    auto* rows = static_cast<QVBoxLayout*>(layout());
    while (QLayoutItem* row = rows->takeAt(0)) {
        if (QLayout* inner = row->layout()) {
            while (QLayoutItem* item = inner->takeAt(0)) delete item;  // not the widget
        }
        delete row;
    }
    QHBoxLayout* row = nullptr;
    bool row_stretches = false;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (row == nullptr || rows_[i] != rows_[i - 1]) {
            // A row with no field to take the rest keeps its widgets to the left.
            if (row != nullptr && !row_stretches) row->addStretch(1);
            row = new QHBoxLayout;
            row->setSpacing(0);
            rows->addLayout(row);
            row_stretches = false;
        } else {
            row->addSpacing(2 * widget_gap);
        }
        const Group& group = groups_[i];
        for (std::size_t w = 0; w < group.widgets.size(); ++w) {
            // The folder field takes three parts of the room to the
            // destination folder's one, where they share a row.
            int stretch = 0;
            if (group.widgets[w] == directory_entry_) {
                stretch = 3;
            } else if (group.widgets[w] == group.stretching) {
                stretch = 1;
            }
            row->addWidget(group.widgets[w], stretch);
            if (group.gaps_after[w] > 0) row->addSpacing(group.gaps_after[w]);
        }
        row_stretches = row_stretches || group.stretching != nullptr;
    }
    if (row != nullptr && !row_stretches) row->addStretch(1);
    // The window's layout asks the bar's height again.
    updateGeometry();
    if (!first) emit rearranged();
}

QSize TopBar::minimumSizeHint() const {
    int widest = 0;
    for (const Group& group : groups_) widest = std::max(widest, group_width(group, false));
    const QSize current = QFrame::minimumSizeHint();
    return {widest + 2 * frame_padding, current.height()};
}

void TopBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    arrange(event->size().width());
}

}  // namespace velmora
