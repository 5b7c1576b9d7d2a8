#include "window/shown_listing.h"

#include "passes/rename_journal.h"
#include "window/display_text.h"
#include "window/needs_fix_model.h"
#include "window/paned_area.h"
#include "window/top_bar.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

namespace velmora {

ShownListing::ShownListing(TopBar* top_bar, PanedArea* paned, NeedsFixModel* model, QObject* parent)
    : QObject(parent), top_bar_(top_bar), paned_(paned), model_(model) {
    connect(top_bar_->folder_field(), &QLineEdit::textChanged, this, &ShownListing::follow_field);
    connect(top_bar_->subfolders_check(), &QCheckBox::toggled, this, [this](bool subfolders) {
        if (listed_ && !model_->stale() && subfolders != subfolders_) emit preview_wanted();
    });
}

void ShownListing::pass_starting(std::u32string_view folder, bool subfolders) {
    starting_folder_ = folder;
    starting_subfolders_ = subfolders;
}

void ShownListing::list_cleared() {
    // Boxes belong to the folder they were unchecked in.
    if (!listed_ || starting_folder_ != folder_) model_->forget_left_out();
    listed_ = true;
    folder_ = starting_folder_;
    subfolders_ = starting_subfolders_;
    follow_field();
}

LeftOut ShownListing::left_out_for(std::u32string_view folder) const {
    if (!listed_ || folder != folder_) return {};
    return model_->left_out();
}

bool ShownListing::shows(std::u32string_view folder) const {
    return listed_ && !model_->stale() && !folder.empty() &&
           absolute_folder(folder) == absolute_folder(folder_);
}

void ShownListing::forget() {
    listed_ = false;
    folder_.clear();
    follow_field();
}

void ShownListing::follow_field() {
    const bool stale = listed_ && top_bar_->folder_text() != folder_;
    if (stale != model_->stale()) {
        model_->set_stale(stale);
        paned_->show_list_note(
            //: Above the list once the folder field names another folder than it shows.
            stale ? tr("This list shows another folder. Press Preview to list this folder.")
                  : QString());
    }
    emit changed();
}

QString undo_description(std::size_t renames, std::u32string_view folder) {
    QString path = QFile::decodeName(QByteArray::fromStdString(absolute_folder(folder)));
    const QString home = QDir::homePath();
    if (path == home) {
        path = QStringLiteral("~");
    } else if (path.startsWith(home + QLatin1Char('/'))) {
        path = QLatin1Char('~') + path.mid(home.size());
    }
    //: The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.
    return ShownListing::tr("Undo %Ln renames in %1", "", static_cast<int>(renames))
        .arg(display_text(from_qstring(path)));
}

}  // namespace velmora
