#include "names/entry_name.h"
#include "names/name_parts.h"
#include "names/sanitize.h"
#include "names/system_error_text.h"
#include "names/unique_path.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"

#include <cerrno>
#include <cstdint>
#include <exception>
#include <string>

namespace velmora {

namespace {

struct Counters {
    std::uint64_t renamed = 0;
    std::uint64_t errors = 0;
};

void log_sanitize_error(PassContext& context, Counters& counters, std::u32string_view name,
                        std::u32string_view text) {
    ++counters.errors;
    context.view.log_message(
        U"SANITIZE ERROR: " + std::u32string(name) + U" (" + std::u32string(text) + U")",
        LogTag::error);
}

void rename_entry(PassContext& context, const CleanName& clean_name, std::u32string_view folder,
                  const std::string& bytes, Counters& counters) {
    const std::u32string name = decode_entry_name(bytes);
    std::u32string new_name;
    try {
        new_name = clean_name(name);
    } catch (const std::exception& exception) {
        log_sanitize_error(context, counters, name, exception_text(exception));
        return;
    }
    if (new_name == name) {
        return;
    }
    // Such a name would move the entry into another folder.
    if (new_name.find(U'/') != std::u32string::npos) {
        log_sanitize_error(context, counters, name,
                           U"clean name " + quote_path(new_name) + U" contains '/'");
        return;
    }

    const std::u32string old_path = join_path(folder, name);
    const std::string old_path_bytes = encode_entry_name(old_path);
    // The candidates of unique_path, but the final word on a free name is the
    // rename itself, which never replaces: a name taken meanwhile costs only a
    // retry with the next candidate.
    for (std::uint64_t number = 0;; ++number) {
        std::u32string candidate;
        std::u32string new_path;
        try {
            candidate = candidate_name(new_name, number);
            new_path = join_path(folder, candidate);
        } catch (const std::exception& exception) {
            log_sanitize_error(context, counters, name, exception_text(exception));
            return;
        }
        const std::string new_path_bytes = encode_entry_name(new_path);
        if (context.file_system.entry_exists(new_path_bytes)) {
            continue;
        }
        const int error = context.file_system.rename_no_replace(old_path_bytes, new_path_bytes);
        if (error == EEXIST) {
            continue;
        }
        if (error == 0) {
            ++counters.renamed;
            context.view.log_message(U"Renamed: " + name + U"  \u2192  " + candidate,
                                     LogTag::success);
        } else {
            ++counters.errors;
            context.view.log_message(
                U"ERROR: " + name + U" (" + system_error_text(error, old_path, new_path) + U")",
                LogTag::error);
        }
        return;
    }
}

std::u32string decimal(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    return std::u32string(digits.begin(), digits.end());
}

}  // namespace

void apply_rename(PassContext& context, const CleanName& clean_name) {
    const std::u32string folder = context.view.directory_text();
    if (folder.empty()) {
        context.dialogs.show_warning(U"No folder", U"Please select a folder first.");
        return;
    }
    Counters counters;
    context.view.clear_log();

    // Listed once, so entries this pass creates are not visited again.
    auto names = list_folder(context, folder);
    if (!names) {
        return;
    }
    for (const std::string& bytes : *names) {
        rename_entry(context, clean_name, folder, bytes, counters);
    }
    names.reset();  // the refresh lists the folder again; one listing at a time

    preview_files(context, clean_name);

    const std::u32string summary = U"--- " + decimal(counters.renamed) +
                                   U" Files Renamed. Errors: " + decimal(counters.errors) + U" ---";
    context.view.set_status(summary);
    context.view.log_message(summary, LogTag::summary);
}

void apply_rename(PassContext& context) {
    apply_rename(context, sanitize_filename);
}

}  // namespace velmora
