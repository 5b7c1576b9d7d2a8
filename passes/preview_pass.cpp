#include "names/entry_name.h"
#include "names/sanitize.h"
#include "passes/pass_steps.h"
#include "passes/passes.h"
#include "passes/rename_plan.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Rows go over in small pieces whose memory is used again and again.
constexpr std::size_t row_batch = 1 << 10;

void show_listing_error(PassContext& context, std::u32string_view folder_text, Why why) {
    context.dialogs.show_box({.kind = PassBox::Kind::cannot_read_folder,
                              .folder = std::u32string(folder_text),
                              .why = std::move(why)});
}

}  // namespace

std::optional<ListedFolder> list_folder(PassContext& context, std::u32string_view folder_text) {
    // The system would see only the text before a null byte, and so another folder.
    if (folder_text.find(U'\0') != std::u32string_view::npos) {
        show_listing_error(context, folder_text, {.reason = Why::Reason::null_byte_in_folder});
        return std::nullopt;
    }
    OpenedFolder opened = context.file_system.open_folder(encode_entry_name(folder_text));
    int error = opened.error;
    ListedFolder listed;
    if (error == 0) {
        Folder::Listing listing = opened.folder->list([&](std::size_t names_so_far) {
            context.progress.report(PassProgress::Stage::listing, names_so_far, 0);
            return !context.progress.take_stop_request();
        });
        error = listing.error;
        listed = {std::move(opened.folder), std::move(listing.names),
                  listing.stopped,          std::move(listing.inodes),
                  listing.inodes_trusted,   std::move(listing.not_folders)};
    }
    if (error != 0) {
        show_listing_error(context, folder_text,
                           {.error = error, .path = std::u32string(folder_text)});
        return std::nullopt;
    }
    return listed;
}

Why exception_text(const std::exception& exception) {
    return {.reason = Why::Reason::rules_failed, .name = decode_entry_name(exception.what())};
}

std::u32string grouped(std::size_t number) {
    const std::string digits = std::to_string(number);
    std::u32string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(U',');
        text.push_back(static_cast<char32_t>(digits[i]));
    }
    return text;
}

std::u32string decimal(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    return std::u32string(digits.begin(), digits.end());
}

void log_entry_error(PassContext& context, std::u32string_view name, const Why& why) {
    context.view.entry_outcome({EntryOutcome::Kind::error, name, {}, &why});
    context.view.log_line({.kind = LogLine::Kind::error, .name = std::u32string(name), .why = why});
}

std::uint64_t candidate_limit(std::size_t entries) {
    return entries + 1000;
}

Why slash_refusal(std::u32string_view clean_name) {
    return {.reason = Why::Reason::slash_in_clean_name, .name = std::u32string(clean_name)};
}

Why no_free_name(std::uint64_t limit, std::u32string_view clean_name) {
    return {
        .reason = Why::Reason::no_free_name, .name = std::u32string(clean_name), .count = limit};
}

void log_left_out(PassContext& context, std::size_t count) {
    context.view.log_line({.kind = LogLine::Kind::left_out, .count = count});
}

void report_summary(PassContext& context, const LogLine& summary) {
    context.view.set_status_line(summary);
    context.view.log_line(summary);
}

void log_stop(PassContext& context, const ListedFolder& listed, std::size_t done) {
    if (listed.stopped) {
        context.view.log_line(
            {.kind = LogLine::Kind::stopped_listing, .count = listed.names.size()});
        return;
    }
    log_stop(context, done, listed.names.size());
}

void log_stop(PassContext& context, std::size_t done, std::size_t total) {
    // The user asked for it: no error.
    context.view.log_line({.kind = LogLine::Kind::stopped, .count = done, .total = total});
}

bool add_row(PassContext& context, NeedsFixRows& rows, std::string_view shown_name,
             PlannedRename& planned, std::string_view new_name_bytes) {
    if (planned.cleaning_failed) {
        const std::u32string name = decode_entry_name(shown_name);
        context.view.entry_outcome({EntryOutcome::Kind::preview_error, name, {}, &*planned.error});
        context.view.log_line(
            {.kind = LogLine::Kind::preview_error, .name = name, .why = *planned.error});
        rows.add(NeedsFixRow::Kind::unreadable, shown_name, {}, 0, false, std::move(planned.error));
        return false;
    }
    rows.add(NeedsFixRow::Kind::entry, shown_name, new_name_bytes, planned.number,
             planned.taken_by_case, std::move(planned.error));
    return true;
}

void preview_files(PassContext& context, const CleanName& clean_name) {
    const std::u32string folder = context.view.directory_text();
    if (folder.empty()) {
        return;
    }
    context.view.clear_list();
    std::size_t needing_fix = 0;

    std::optional<ListedFolder> listed = list_folder(context, folder);
    if (!listed) {
        return;
    }
    const std::size_t name_max_bytes = listed->folder->name_max_bytes();
    listed->folder.reset();  // only the names are needed
    std::vector<std::uint64_t>().swap(listed->inodes);
    std::vector<bool>().swap(listed->not_folders);

    // What a rename pass would do with each entry right now, and why: the
    // same candidates, tried against the listing instead of the disk.
    RenamePlanner planner(listed->names, clean_name,
                          {.name_max_bytes = name_max_bytes, .new_names = false});
    // Rows go to the view in pieces, which the window gathers into few
    // updates of the list; a huge folder's names are never all held twice.
    NeedsFixRows rows;
    const std::size_t total = listed->names.size();
    std::size_t done = 0;
    bool stopped = listed->stopped;
    for (std::size_t index = 0; index < total; ++index) {
        if (stopped || context.progress.take_stop_request()) {
            stopped = true;
            break;
        }
        PlannedRename* planned = planner.plan(index);
        ++done;
        context.progress.report(PassProgress::Stage::scanning, done, total);
        if (!planned) continue;

        if (add_row(context, rows, listed->names[index], *planned, planner.new_name_bytes())) {
            ++needing_fix;
        }
        std::string().swap(listed->names[index]);  // the planner is done with it
        if (rows.size() == row_batch) {
            context.view.append_rows(std::move(rows));
            rows.clear();
        }
    }
    if (stopped) {
        log_stop(context, *listed, done);
    } else if (needing_fix == 0) {
        rows.add(NeedsFixRow::Kind::all_ok, {});
    }
    context.view.append_rows(std::move(rows));
    if (!stopped) context.view.show_needing_fix(needing_fix);
}

void preview_files(PassContext& context) {
    preview_files(context, sanitize_filename);
}

void browse_directory(PassContext& context, const std::function<void(PassContext&)>& preview) {
    const std::u32string chosen = context.dialogs.choose_directory();
    if (chosen.empty()) {
        return;
    }
    context.view.set_directory_text(chosen);
    preview(context);
}

void browse_directory(PassContext& context) {
    browse_directory(context, [](PassContext& chosen) { preview_files(chosen); });
}

}  // namespace velmora
