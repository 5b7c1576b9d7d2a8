#include "names/entry_name.h"
#include "names/sanitize.h"
#include "names/system_error_text.h"
#include "passes/destination_plan.h"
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

void show_listing_error(PassSink& sink, std::u32string_view folder_text, Why why) {
    sink.report(PassBox{.kind = PassBox::Kind::cannot_read_folder,
                        .folder = std::u32string(folder_text),
                        .why = std::move(why)});
}

}  // namespace

std::optional<ListedFolder> list_folder(const PassRequest& request, PassSink& sink,
                                        std::u32string_view folder_text) {
    // The system would see only the text before a null byte, and so another folder.
    if (folder_text.find(U'\0') != std::u32string_view::npos) {
        show_listing_error(sink, folder_text, {.reason = Why::Reason::null_byte_in_folder});
        return std::nullopt;
    }
    OpenedFolder opened = request.file_system->open_folder(encode_entry_name(folder_text));
    int error = opened.error;
    ListedFolder listed;
    if (error == 0) {
        listed.listing = opened.folder->list([&](std::size_t names_so_far) {
            sink.report(PassProgress{PassProgress::Stage::listing, names_so_far, 0});
            return !request.stop.stop_requested();
        });
        listed.folder = std::move(opened.folder);
        error = listed.listing.error;
    }
    if (error != 0) {
        show_listing_error(sink, folder_text,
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

void log_entry_error(PassSink& sink, std::u32string_view name, const Why& why) {
    sink.report(LogLine{.kind = LogLine::Kind::error, .name = std::u32string(name), .why = why});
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

PassRequest refresh_request(const PassRequest& request, std::u32string folder) {
    PassRequest refresh;
    refresh.folder = std::move(folder);
    refresh.stop = request.stop_refresh;
    refresh.stop_refresh = request.stop_refresh;
    refresh.file_system = request.file_system;
    refresh.destination = request.destination;
    refresh.destination_folder = request.destination_folder;
    return refresh;
}

void log_stop(PassSink& sink, const ListedFolder& listed, std::size_t done) {
    if (listed.listing.stopped) {
        sink.report(
            LogLine{.kind = LogLine::Kind::stopped_listing, .count = listed.listing.names.size()});
        return;
    }
    log_stop(sink, done, listed.listing.names.size());
}

void log_stop(PassSink& sink, std::size_t done, std::size_t total) {
    // The user asked for it: no error.
    sink.report(LogLine{.kind = LogLine::Kind::stopped, .count = done, .total = total});
}

std::optional<DestinationReasons> destination_row_reasons(DestinationFolder& destination,
                                                          std::string_view bytes,
                                                          const PlannedRename* planned) {
    const DestinationReasons* refused = destination.refused_in_order(bytes);
    if (planned == nullptr) {
        if (refused == nullptr) return std::nullopt;
        return *refused;
    }
    DestinationReasons reasons;
    if (destination.fixed_any()) reasons = destination.fixed_reasons(decode_entry_name(bytes));
    if (refused != nullptr) reasons.insert(reasons.end(), refused->begin(), refused->end());
    return reasons;
}

bool add_row(PassSink& sink, NeedsFixRows& rows, std::string_view shown_name,
             PlannedRename& planned, std::string_view new_name_bytes,
             DestinationReasons destination) {
    if (planned.left_out) {
        rows.add(NeedsFixRow::Kind::entry, shown_name);
        return true;
    }
    if (planned.cleaning_failed) {
        sink.report(LogLine{.kind = LogLine::Kind::preview_error,
                            .name = decode_entry_name(shown_name),
                            .why = *planned.error});
        rows.add(NeedsFixRow::Kind::unreadable, shown_name, {}, 0, false, std::move(planned.error));
        return false;
    }
    rows.add(NeedsFixRow::Kind::entry, shown_name, new_name_bytes, planned.number,
             planned.taken_by_case, std::move(planned.error), std::move(destination));
    return true;
}

void preview_files(const PassRequest& request, PassSink& sink, const CleanName& clean_name) {
    if (request.folder.empty()) {
        return;
    }
    sink.report(ListCleared{});
    std::size_t needing_fix = 0;
    std::size_t still_refused = 0;

    std::optional<ListedFolder> listed = list_folder(request, sink, request.folder);
    if (!listed) {
        return;
    }
    const std::size_t name_max_bytes = listed->folder->name_max_bytes();
    DestinationFolder destination(
        request.destination,
        destination_folder_of(request.destination_setting(),
                              own_folder_name(encode_entry_name(request.folder))),
        U"", listed->listing.names, listed->folder.get(), nullptr);
    listed->folder.reset();  // only the names are needed
    std::vector<std::string>& names = listed->listing.names;
    std::vector<std::uint64_t>().swap(listed->listing.inodes);
    std::vector<bool>().swap(listed->listing.not_folders);

    // What a rename pass would do with each entry right now, and why: the
    // same candidates, tried against the listing instead of the disk.
    RenamePlanner planner(names, destination.clean_name(clean_name),
                          {.name_max_bytes = name_max_bytes, .new_names = false});
    // Rows go to the sink in pieces, which the window gathers into few
    // updates of the list; a huge folder's names are never all held twice.
    NeedsFixRows rows;
    const std::size_t total = names.size();
    const bool leaving_out = !request.left_out.empty();
    std::size_t done = 0;
    bool stopped = listed->listing.stopped;
    for (std::size_t index = 0; index < total; ++index) {
        if (stopped || request.stop.stop_requested()) {
            stopped = true;
            break;
        }
        const bool left_out = leaving_out && request.left_out.contains(names[index]);
        PlannedRename* planned = left_out ? planner.leave_out(index) : planner.plan(index);
        ++done;
        sink.report(PassProgress{PassProgress::Stage::scanning, done, total});
        std::optional<DestinationReasons> reasons =
            destination_row_reasons(destination, names[index], planned);
        if (!reasons) continue;
        if (!planned) {
            // Refused, with nothing to rename.
            rows.add(NeedsFixRow::Kind::entry, names[index], {}, 0, false, std::nullopt,
                     std::move(*reasons), false);
            ++still_refused;
        } else if (add_row(sink, rows, names[index], *planned, planner.new_name_bytes(),
                           std::move(*reasons))) {
            ++needing_fix;
        }
        std::string().swap(names[index]);  // the planner is done with it
        if (rows.size() == row_batch) {
            sink.report(std::move(rows));
            rows.clear();
        }
    }
    if (stopped) {
        log_stop(sink, *listed, done);
    } else if (needing_fix == 0 && still_refused == 0) {
        rows.add(NeedsFixRow::Kind::all_ok, {});
    }
    sink.report(std::move(rows));
    if (!stopped) sink.report(PreviewEnded{needing_fix, still_refused});
}

void preview(const PassRequest& request, PassSink& sink) {
    const CleanName clean_name = clean_name_for(request.destination);
    if (request.subfolders) {
        preview_tree(request, sink, clean_name);
    } else {
        preview_files(request, sink, clean_name);
    }
}

}  // namespace velmora
