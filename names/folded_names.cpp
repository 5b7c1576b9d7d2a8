#include "names/folded_names.h"

#include "names/case_fold.h"
#include "names/entry_name.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace velmora {

namespace {

// A hash of eight bytes at a step, beside the standard library's own string
// hash: each word is mixed in by a multiplication, and the end by murmur3's
// finaliser, so that every byte reaches every bit.
std::uint64_t word_hash(std::string_view bytes, std::uint64_t seed) {
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = seed ^ (bytes.size() * multiplier);
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        hash = (hash ^ word) * multiplier;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    hash = (hash ^ tail) * multiplier;
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53u;
    return hash ^ (hash >> 33);
}

FoldedNames::Key key_of_folded(std::string_view folded) {
    return {std::hash<std::string_view>{}(folded), word_hash(folded, 0x243F6A8885A308D3u)};
}

// Each ASCII byte's fold, which is ASCII too.
const std::array<char, 128>& ascii_folds() {
    static const std::array<char, 128> folds = [] {
        std::array<char, 128> table{};
        for (std::size_t c = 0; c < table.size(); ++c) {
            table[c] = static_cast<char>(fold_case(static_cast<char32_t>(c)));
        }
        return table;
    }();
    return folds;
}

constexpr std::size_t first_size = 64;

}  // namespace

FoldedNames::Key FoldedNames::key(std::u32string_view name) {
    return key_of_folded(encode_entry_name(fold_case(name)));
}

FoldedNames::Key FoldedNames::key_of_bytes(std::string_view bytes) {
    // Most names are ASCII, which folds to ASCII: no decoding needed, and a
    // name of up to 255 bytes, as most file systems take, folds on the stack.
    if (bytes.size() <= 255 &&
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
        const std::array<char, 128>& folds = ascii_folds();
        char folded[255];
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            folded[i] = folds[static_cast<unsigned char>(bytes[i])];
        }
        return key_of_folded(std::string_view(folded, bytes.size()));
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
    const auto hash = static_cast<std::uint32_t>(word_hash(bytes, 0x13198A2E03707344u));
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
