#include "passes/needs_fix_rows.h"

#include "names/entry_name.h"

#include <algorithm>

namespace velmora {

void NeedsFixRows::add(NeedsFixRow::Kind kind, std::string_view name, std::string_view new_name,
                       std::uint64_t number, bool taken_by_case, std::optional<Why> failure,
                       DestinationReasons destination, bool renamed) {
    if (pieces_.empty()) pieces_.emplace_back();
    Piece& piece = pieces_.back();
    const auto name_begin = static_cast<std::uint32_t>(piece.text.size());
    piece.text += name;
    const auto new_name_begin = static_cast<std::uint32_t>(piece.text.size());
    piece.text += new_name;
    std::uint32_t failure_number = 0;
    if (failure) {
        piece.failures.push_back(std::move(*failure));
        failure_number = static_cast<std::uint32_t>(piece.failures.size());
    }
    std::uint32_t destination_number = 0;
    if (!destination.empty()) {
        piece.destinations.push_back(std::move(destination));
        destination_number = static_cast<std::uint32_t>(piece.destinations.size());
    }
    piece.rows.push_back({name_begin, new_name_begin, static_cast<std::uint32_t>(piece.text.size()),
                          static_cast<std::uint32_t>(std::min<std::uint64_t>(number, UINT32_MAX)),
                          failure_number, destination_number, kind, taken_by_case, renamed});
    ++size_;
}

void NeedsFixRows::append(NeedsFixRows&& rows) {
    if (pieces_.empty()) {
        *this = std::move(rows);
        return;
    }
    for (Piece& piece : rows.pieces_) {
        if (piece.rows.empty()) continue;
        piece.first_row = size_;
        size_ += piece.rows.size();
        pieces_.push_back(std::move(piece));
    }
    rows.clear();
}

NeedsFixRows::Found NeedsFixRows::at(std::size_t row) const {
    const Piece& last = pieces_[last_piece_];
    if (row >= last.first_row && row - last.first_row < last.rows.size()) {
        return {last, last.rows[row - last.first_row]};
    }
    // The last piece whose first row is at or before `row`.
    auto piece = std::upper_bound(
        pieces_.begin(), pieces_.end(), row,
        [](std::size_t wanted, const Piece& candidate) { return wanted < candidate.first_row; });
    --piece;
    last_piece_ = static_cast<std::size_t>(piece - pieces_.begin());
    return {*piece, piece->rows[row - piece->first_row]};
}

std::string_view NeedsFixRows::name(std::size_t row) const {
    const Found found = at(row);
    return std::string_view(found.piece.text)
        .substr(found.row.name_begin, found.row.new_name_begin - found.row.name_begin);
}

std::string_view NeedsFixRows::new_name(std::size_t row) const {
    const Found found = at(row);
    return std::string_view(found.piece.text)
        .substr(found.row.new_name_begin, found.row.end - found.row.new_name_begin);
}

NeedsFixRow NeedsFixRows::row(std::size_t row) const {
    const Found found = at(row);
    NeedsFixRow whole;
    whole.kind = found.row.kind;
    whole.name = name(row);
    whole.new_name = decode_entry_name(new_name(row));
    if (found.row.failure != 0) whole.failure = found.piece.failures[found.row.failure - 1];
    whole.number = found.row.number;
    whole.taken_by_case = found.row.taken_by_case;
    if (found.row.destination != 0) {
        whole.destination = found.piece.destinations[found.row.destination - 1];
    }
    whole.renamed = found.row.renamed;
    return whole;
}

void NeedsFixRows::clear() {
    *this = NeedsFixRows();
}

void NeedsFixRows::squeeze() {
    for (Piece& piece : pieces_) {
        piece.text.shrink_to_fit();
        piece.rows.shrink_to_fit();
        piece.failures.shrink_to_fit();
        piece.destinations.shrink_to_fit();
    }
}

}  // namespace velmora
