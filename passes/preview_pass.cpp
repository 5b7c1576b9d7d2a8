#include "names/entry_name.h"
#include "names/sanitize.h"
#include "names/system_error_text.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

std::optional<std::vector<std::string>> list_folder(PassContext& context,
                                                    std::u32string_view folder) {
    FileSystem::Listing listing = context.file_system.list_directory(encode_entry_name(folder));
    if (listing.error != 0) {
        std::u32string message = U"Cannot read directory:\n";
        message += folder;
        message += U"\n\n";
        message += system_error_text(listing.error, folder);
        context.dialogs.show_error(U"Error", message);
        return std::nullopt;
    }
    return std::move(listing.names);
}

std::u32string exception_text(const std::exception& exception) {
    return decode_entry_name(exception.what());
}

void preview_files(PassContext& context, const CleanName& clean_name) {
    const std::u32string folder = context.view.directory_text();
    if (folder.empty()) {
        return;
    }
    context.view.clear_list();
    std::size_t needing_fix = 0;

    const auto names = list_folder(context, folder);
    if (!names) {
        return;
    }

    // One batch for the whole folder keeps the list fast for huge folders.
    std::vector<std::u32string> rows;
    for (const std::string& bytes : *names) {
        std::u32string name = decode_entry_name(bytes);
        try {
            if (clean_name(name) != name) {
                rows.push_back(std::move(name));
                ++needing_fix;
            }
        } catch (const std::exception& exception) {
            rows.push_back(U"[UNREADABLE] " + name);
            context.view.log_message(
                U"PREVIEW ERROR on " + name + U": " + exception_text(exception), LogTag::error);
        }
    }
    if (needing_fix == 0) {
        rows.emplace_back(U"All files OK");
    }
    context.view.append_rows(std::move(rows));
}

void preview_files(PassContext& context) {
    preview_files(context, sanitize_filename);
}

void browse_directory(PassContext& context) {
    const std::u32string chosen = context.dialogs.choose_directory();
    if (chosen.empty()) {
        return;
    }
    context.view.set_directory_text(chosen);
    preview_files(context);
}

}  // namespace velmora
