#pragma once

#include "names/cleaning_reasons.h"
#include "names/folded_names.h"
#include "passes/pass_steps.h"

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace velmora {

// One listed name as the cleaning rules leave it.
struct CleanedName {
    std::u32string name;            // the listed name, decoded; may be empty when not changed
    bool changed = false;           // the rules change it, or fail on it
    bool failed = false;            // the rules, or explaining them, raised an error
    std::u32string clean;           // the clean name, when changed and not failed
    Why error;                      // when failed: why
    CleaningReasons reasons;        // why it changes, when asked for
    std::string clean_bytes;        // `clean` as bytes
    FoldedNames::Key clean_key;     // `clean` as FoldedNames keys it
    std::uint32_t clean_exact = 0;  // FoldedNames::exact_of_bytes of `clean_bytes`
    // An error that is no std::exception, raised again when the entry is asked for.
    std::exception_ptr unexpected;
};

// The names of a listing run through the cleaning rules in listing order, a
// few hundred at a time, on the caller's thread: whoever works on one name
// knows the clean names of the next ones, and can fetch the memory they will
// need early. `clean_name` sees every name once.
class CleanedNames {
public:
    CleanedNames(const std::vector<std::string>& names, CleanName clean_name, bool explain);
    // Leaves its strings' memory to the next listing cleaned on this thread.
    ~CleanedNames();
    CleanedNames(const CleanedNames&) = delete;
    CleanedNames& operator=(const CleanedNames&) = delete;

    // Entry `index` cleaned, asked for in ascending order. The caller may take
    // what it holds; it lasts until a name a few hundred further on is asked
    // for. Only the names of entries after `index` are read from then on.
    CleanedName& at(std::size_t index);
    // Starts fetching what `table` will be asked about for the entry a few
    // after `index`, when it is cleaned already: the place of its listed
    // name, whose key is in `keys`, and of its clean name. A large folder's
    // table is larger than the processor's caches.
    void fetch_ahead(std::size_t index, const FoldedNames& table,
                     const FoldedNames::Keys& keys) const;

private:
    static constexpr std::size_t chunk_size = 256;

    const std::vector<std::string>& names_;
    CleanName clean_name_;
    bool explain_;
    std::vector<CleanedName> chunk_;
    std::size_t first_ = 0;  // the entry chunk_ starts with
    std::size_t end_ = 0;    // and ends before; first_ == end_: none yet
};

}  // namespace velmora
