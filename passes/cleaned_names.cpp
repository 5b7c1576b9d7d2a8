#include "passes/cleaned_names.h"

#include "names/entry_name.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// The chunk of the listing cleaned last on this thread: its strings keep
// their memory for the next listing, as a tree pass cleans folder after folder.
thread_local std::vector<CleanedName> spare_chunk;

// Cleans `bytes` into `cleaned`, whose strings keep their memory.
void clean_into(std::string_view bytes, const CleanName& clean_name, bool explain,
                CleanedName& cleaned) {
    decode_entry_name(bytes, cleaned.name);
    cleaned.changed = false;
    cleaned.failed = false;
    cleaned.clean.clear();
    cleaned.error = Why();
    cleaned.reasons = CleaningReasons();
    cleaned.clean_bytes.clear();
    cleaned.unexpected = nullptr;
    try {
        cleaned.clean = clean_name(cleaned.name);
        if (cleaned.clean == cleaned.name) return;
        cleaned.changed = true;
        if (explain) cleaned.reasons = explain_cleaning(cleaned.name).reasons;
        append_entry_name(cleaned.clean_bytes, cleaned.clean);
        const FoldedNames::Hashes hashes = FoldedNames::hashes_of_bytes(cleaned.clean_bytes);
        cleaned.clean_key = hashes.key;
        cleaned.clean_exact = hashes.exact;
    } catch (const std::exception& exception) {
        cleaned.changed = true;
        cleaned.failed = true;
        cleaned.error = exception_text(exception);
    } catch (...) {
        cleaned.changed = true;
        cleaned.failed = true;
        cleaned.unexpected = std::current_exception();
    }
}

}  // namespace

CleanedNames::CleanedNames(const std::vector<std::string>& names, CleanName clean_name,
                           bool explain)
    : names_(names),
      clean_name_(std::move(clean_name)),
      explain_(explain),
      chunk_(std::exchange(spare_chunk, {})) {
    // Only grown: a slot past what this listing needs is never read.
    if (chunk_.size() < std::min(chunk_size, names.size())) {
        chunk_.resize(std::min(chunk_size, names.size()));
    }
}

CleanedNames::~CleanedNames() {
    spare_chunk.swap(chunk_);
}

CleanedName& CleanedNames::at(std::size_t index) {
    if (index < first_ || index >= end_) {
        first_ = index;
        end_ = std::min(index + chunk_size, names_.size());
        for (std::size_t entry = first_; entry < end_; ++entry) {
            clean_into(names_[entry], clean_name_, explain_, chunk_[entry - first_]);
        }
    }
    CleanedName& cleaned = chunk_[index - first_];
    if (cleaned.unexpected) std::rethrow_exception(std::exchange(cleaned.unexpected, nullptr));
    return cleaned;
}

void CleanedNames::fetch_ahead(std::size_t index, const FoldedNames& table,
                               const FoldedNames::Keys& keys) const {
    constexpr std::size_t ahead = 4;
    const std::size_t next = index + ahead;
    if (next < keys.size()) table.prefetch(keys[next]);
    if (next < first_ || next >= end_) return;
    const CleanedName& cleaned = chunk_[next - first_];
    if (cleaned.changed && !cleaned.failed) table.prefetch(cleaned.clean_key);
}

}  // namespace velmora
