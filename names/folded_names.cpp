#include "names/folded_names.h"

#include "names/case_fold.h"
#include "names/entry_name.h"

#include <algorithm>
#include <functional>

namespace velmora {

namespace {

// FNV-1a, beside the standard library's own string hash.
std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

FoldedNames::Key key_of_folded(std::string_view folded) {
    return {std::hash<std::string_view>{}(folded), fnv1a(folded)};
}

constexpr std::size_t first_size = 64;

}  // namespace

FoldedNames::Key FoldedNames::key(std::u32string_view name) {
    return key_of_folded(encode_entry_name(fold_case(name)));
}

FoldedNames::Key FoldedNames::key_of_bytes(std::string_view bytes) {
    // Most names are ASCII, which folds to ASCII: no decoding needed.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
        std::string folded(bytes);
        for (char& c : folded) c = static_cast<char>(fold_case(static_cast<char32_t>(c)));
        return key_of_folded(folded);
    }
    return key(decode_entry_name(bytes));
}

void FoldedNames::reserve(std::size_t names) {
    std::size_t size = first_size;
    while (size < 2 * names) size *= 2;
    if (size <= slots_.size()) return;
    std::vector<Slot, LargeTableAllocator<Slot>> old = std::move(slots_);
    slots_.assign(size, Slot{});
    for (const Slot& slot : old) {
        if (slot.count != 0) slots_[slot_of(slot.key)] = slot;
    }
}

void FoldedNames::grow() {
    reserve(std::max<std::size_t>(used_ + 1, slots_.size()));
}

std::size_t FoldedNames::slot_of(Key key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t index = static_cast<std::size_t>(key.first) & mask;
    while (slots_[index].count != 0 && !(slots_[index].key == key)) index = (index + 1) & mask;
    return index;
}

std::uint32_t FoldedNames::exact_of_bytes(std::string_view bytes) {
    std::uint32_t hash = 0x811c9dc5u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    return hash == 0 ? 1 : hash;
}

void FoldedNames::add(Key key, std::uint32_t exact) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    Slot& slot = slots_[slot_of(key)];
    if (slot.count == 0) {
        slot.key = key;
        slot.exact = exact;
        ++used_;
    } else if (slot.exact != exact) {
        slot.exact = 0;  // names that differ in case share it
    }
    ++slot.count;
}

void FoldedNames::add_all(const std::vector<std::string>& names, Keys* keys_out) {
    reserve(used_ + names.size());
    if (keys_out != nullptr) keys_out->reserve(keys_out->size() + names.size());
    // Keys of a few names are worked out and their slots fetched before the
    // first of them goes in: the table is larger than the processor's caches.
    constexpr std::size_t ahead = 8;
    Key keys[ahead];
    std::uint32_t exacts[ahead];
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t first = 0; first < names.size(); first += ahead) {
        const std::size_t count = std::min(ahead, names.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            keys[i] = key_of_bytes(names[first + i]);
            exacts[i] = exact_of_bytes(names[first + i]);
            __builtin_prefetch(&slots_[static_cast<std::size_t>(keys[i].first) & mask]);
        }
        for (std::size_t i = 0; i < count; ++i) {
            add(keys[i], exacts[i]);
            if (keys_out != nullptr) keys_out->push_back(keys[i]);
        }
    }
}

void FoldedNames::prefetch(Key key) const {
    if (slots_.empty()) return;
    __builtin_prefetch(&slots_[static_cast<std::size_t>(key.first) & (slots_.size() - 1)]);
}

bool FoldedNames::may_hold_exactly(Key key, std::uint32_t exact) const {
    if (slots_.empty()) return false;
    const Slot& slot = slots_[slot_of(key)];
    return slot.count > 0 && (slot.exact == 0 || slot.exact == exact);
}

void FoldedNames::remove(Key key) {
    if (slots_.empty()) return;
    std::size_t hole = slot_of(key);
    if (slots_[hole].count == 0 || --slots_[hole].count != 0) return;
    // Shift later keys of the same run back, so that no search stops early.
    --used_;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t next = (hole + 1) & mask; slots_[next].count != 0; next = (next + 1) & mask) {
        const std::size_t home = static_cast<std::size_t>(slots_[next].key.first) & mask;
        // Move it when its home is not in the stretch after the hole up to it.
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = Slot{};
}

bool FoldedNames::clashes(Key candidate, Key own) const {
    if (slots_.empty()) return false;
    const Slot& slot = slots_[slot_of(candidate)];
    if (slot.count == 0) return false;
    return slot.count > (candidate == own ? 1u : 0u);
}

}  // namespace velmora
