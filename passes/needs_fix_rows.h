#pragma once

#include "names/destination_reasons.h"
#include "passes/pass_events.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One row of the needs-fix list: an entry whose name needs a fix, with what a
// rename pass would do with it right now. Which rules change the name follows
// from the name itself and is worked out only where it is shown.
struct NeedsFixRow {
    enum class Kind {
        entry,       // an entry whose name needs a fix
        unreadable,  // its name could not be cleaned; `failure` says why
        all_ok,      // the one row of a folder where nothing needs a fix
    };
    Kind kind = Kind::entry;
    std::string name;            // the entry's exact bytes
    std::u32string new_name;     // the name a rename pass would give it; empty when it would not
    std::optional<Why> failure;  // why the pass would not rename it, or why it is unreadable
    std::uint64_t number = 0;    // of the numbered name chosen, 0 for the clean name itself
    bool taken_by_case = false;  // the clean name is taken only by a name differing in case
    // What the destination needs beyond what follows from the name itself
    // (name_for_destination): a case clash numbered, a path shortened, each
    // fixed; then what it will still refuse, shown.
    DestinationReasons destination;
    // Whether a rename pass would rename it at all: an entry that is only
    // still refused is not (and has no check box).
    bool renamed = true;
};

// Rows of the needs-fix list in one piece: each entry's exact name and new
// name back to back in one buffer, with a few numbers beside. A list of a
// million rows holds no million small strings; what a row shows, its reasons
// included, is made when it is shown.
class NeedsFixRows {
public:
    // Adds one row at the end of the last piece, starting one if there is
    // none: a pass builds each batch of rows as one piece, names copied in
    // as they are, with no string of its own per row.
    void add(NeedsFixRow::Kind kind, std::string_view name, std::string_view new_name = {},
             std::uint64_t number = 0, bool taken_by_case = false,
             std::optional<Why> failure = std::nullopt, DestinationReasons destination = {},
             bool renamed = true);
    // Takes over the pieces of `rows` whole: nothing is copied, however many
    // rows there are already.
    void append(NeedsFixRows&& rows);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear();
    // Gives back the room kept for more rows.
    void squeeze();

    NeedsFixRow::Kind kind(std::size_t row) const { return at(row).row.kind; }
    std::string_view name(std::size_t row) const;
    std::string_view new_name(std::size_t row) const;
    // The whole row again, as the pass gave it.
    NeedsFixRow row(std::size_t row) const;

private:
    struct Row {
        std::uint32_t name_begin;
        std::uint32_t new_name_begin;
        std::uint32_t end;
        std::uint32_t number;       // of the numbered name, 0 for none
        std::uint32_t failure;      // 1 + index into the piece's failures, 0 for none
        std::uint32_t destination;  // 1 + index into the piece's destinations, 0 for none
        NeedsFixRow::Kind kind;
        bool taken_by_case;
        bool renamed;
    };
    // Rows as they came over together, their names in one buffer.
    struct Piece {
        std::size_t first_row = 0;
        std::string text;
        std::vector<Row> rows;
        std::vector<Why> failures;                     // few: most rows are renamed
        std::vector<DestinationReasons> destinations;  // few as well
    };
    struct Found {
        const Piece& piece;
        const Row& row;
    };
    Found at(std::size_t row) const;

    std::vector<Piece> pieces_;
    std::size_t size_ = 0;
    // The piece last read: a view reads its rows in order.
    mutable std::size_t last_piece_ = 0;
};

}  // namespace velmora
