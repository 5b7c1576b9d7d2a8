#pragma once

#include "passes/passes.h"

#include <QObject>
#include <QString>

#include <string>
#include <string_view>

namespace velmora {

class NeedsFixModel;
class PanedArea;
class TopBar;

// Which folder, and which scope, the needs-fix list shows, so that the list
// never passes for another folder's: once the folder field names another
// folder the rows are greyed under a line saying so, and once «Include
// sub-folders» changes the folder is listed again. The boxes the user
// unchecked belong to the folder listed, by each entry's path below it, and
// are forgotten once another folder is listed.
class ShownListing : public QObject {
    Q_OBJECT

public:
    ShownListing(TopBar* top_bar, PanedArea* paned, NeedsFixModel* model, QObject* parent);

    // A pass over `folder` starts; the list shows it once the pass clears it.
    void pass_starting(std::u32string_view folder, bool subfolders);
    // The entries left out of a pass over `folder`: none of another folder's.
    LeftOut left_out_for(std::u32string_view folder) const;
    // Whether the list shows `folder`, by its absolute path, as the field names it.
    bool shows(std::u32string_view folder) const;
    // The pass cleared the list: it shows the pass's folder now.
    void list_cleared();
    // Clear: the list shows nothing.
    void forget();

signals:
    // «Include sub-folders» changed while the list showed the folder in the field.
    void preview_wanted();
    // What the list shows, or whether it is the field's folder, changed.
    void changed();

private:
    void follow_field();

    TopBar* top_bar_;
    PanedArea* paned_;
    NeedsFixModel* model_;
    bool listed_ = false;
    std::u32string folder_;
    bool subfolders_ = false;
    std::u32string starting_folder_;
    bool starting_subfolders_ = false;
};

// The tooltip of Undo Rename: how many renames it undoes and where, the home
// folder written as "~".
QString undo_description(std::size_t renames, std::u32string_view folder);

}  // namespace velmora
