#include "window/new_name_hints.h"

#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/rename_plan.h"
#include "window/display_text.h"

#include <exception>

namespace velmora {

namespace {

// How long what was worked out stays "right now".
constexpr qint64 fresh_for_ms = 2000;

}  // namespace

void NewNameHints::set_folder(std::u32string folder) {
    folder_ = std::move(folder);
    forget();
}

void NewNameHints::forget() {
    worked_out_ = false;
    hints_.clear();
}

QString NewNameHints::hint(const QString& shown, int occurrence) {
    if (folder_.empty()) return {};
    if (!worked_out_ || age_.elapsed() > fresh_for_ms) work_out();
    const auto found = hints_.constFind(shown);
    if (found == hints_.constEnd() || occurrence < 0 || occurrence >= found->size()) return {};
    return found->at(occurrence);
}

void NewNameHints::work_out() {
    hints_.clear();
    worked_out_ = true;
    age_.start();
    try {
        // Never a folder text the system would cut short.
        if (folder_.find(U'\0') != std::u32string::npos) return;
        OpenedFolder opened = file_system_.open_folder(encode_entry_name(folder_));
        if (!opened.folder) return;
        const Folder::Listing listing = opened.folder->list();
        if (listing.error != 0) return;
        for (const PlannedRename& planned : plan_renames(listing.names, sanitize_filename)) {
            const QString old_name = display_text(decode_entry_name(listing.names[planned.index]));
            const QString text =
                planned.error.empty()
                    ? QStringLiteral("→ ") + display_text(planned.new_name)
                    : QStringLiteral("Not renamed: ") + display_text(planned.error);
            hints_[old_name].push_back(text);
        }
    } catch (const std::exception&) {
        hints_.clear();  // no hints rather than wrong ones
    }
}

}  // namespace velmora
