#include "names/folded_names.h"

#include "names/case_fold.h"
#include "names/entry_name.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

// murmur3's finaliser: every bit of `hash` reaches every bit of the result.
std::uint64_t finalised(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53u;
    return hash ^ (hash >> 33);
}

// Calls `each` with every whole word of eight bytes in `bytes`, in order, and
// returns the bytes after the last whole word filled up with zero bytes: 0
// when there are none.
template <typename Each>
std::uint64_t whole_words(std::string_view bytes, Each each) {
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        each(word);
    }
    std::uint64_t tail = 0;
    if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    return tail;
}

bool has_tail(std::string_view bytes) {
    return bytes.size() % 8 != 0;
}

// A hash of eight bytes at a step: each word is mixed in by a
// multiplication, and the end by the finaliser.
class WordHasher {
public:
    WordHasher(std::size_t size, std::uint64_t seed) : hash_(seed ^ (size * multiplier)) {}

    void add(std::uint64_t word) {
        hash_ = (hash_ ^ word) * multiplier;
        hash_ ^= hash_ >> 32;
    }

    // `tail`: the last bytes short of a word, filled up with zero bytes; 0
    // when there are none.
    std::uint64_t hash(std::uint64_t tail) const { return finalised((hash_ ^ tail) * multiplier); }

private:
    static constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15u;

    std::uint64_t hash_;
};

constexpr std::uint64_t exact_seed = 0x13198A2E03707344u;

std::uint64_t word_hash(std::string_view bytes, std::uint64_t seed) {
    WordHasher hasher(bytes.size(), seed);
    const std::uint64_t tail = whole_words(bytes, [&](std::uint64_t word) { hasher.add(word); });
    return hasher.hash(tail);
}

std::uint32_t exact_of_hash(std::uint64_t hash) {
    const auto exact = static_cast<std::uint32_t>(hash);
    return exact == 0 ? 1 : exact;
}

// The two halves of a key, worked out together in one pass over a folded
// name, eight bytes at a step: each mixes the words in by a multiplication of
// its own, and ends with the finaliser.
class KeyHasher {
public:
    explicit KeyHasher(std::size_t size)
        : first_(0x243F6A8885A308D3u ^ (size * first_multiplier)),
          second_(0xA4093822299F31D0u ^ (size * second_multiplier)) {}

    void add(std::uint64_t word) {
        first_ = (first_ ^ word) * first_multiplier;
        first_ ^= first_ >> 32;
        second_ = (second_ ^ word) * second_multiplier;
        second_ ^= second_ >> 29;
    }

    FoldedNames::Key key() const { return {finalised(first_), finalised(second_)}; }

private:
    static constexpr std::uint64_t first_multiplier = 0x9E3779B97F4A7C15u;
    static constexpr std::uint64_t second_multiplier = 0xC2B2AE3D27D4EB4Fu;

    std::uint64_t first_;
    std::uint64_t second_;
};

// The key of `bytes` with `fold` applied to each of its words; the last word
// is filled up with zero bytes, which fold to themselves.
template <typename Fold>
FoldedNames::Key key_of_words(std::string_view bytes, Fold fold) {
    KeyHasher hasher(bytes.size());
    const std::uint64_t tail =
        whole_words(bytes, [&](std::uint64_t word) { hasher.add(fold(word)); });
    if (has_tail(bytes)) hasher.add(fold(tail));
    return hasher.key();
}

FoldedNames::Key key_of_folded(std::string_view folded) {
    return key_of_words(folded, [](std::uint64_t word) { return word; });
}

constexpr std::uint64_t each_byte(std::uint8_t byte) {
    return 0x0101010101010101u * byte;
}

// Whether words OR-ed together hold ASCII bytes only.
bool ascii_only(std::uint64_t words_or_ed) {
    return (words_or_ed & each_byte(0x80)) == 0;
}

bool is_ascii(std::string_view bytes) {
    std::uint64_t high_bits = 0;
    const std::uint64_t tail = whole_words(bytes, [&](std::uint64_t word) { high_bits |= word; });
    return ascii_only(high_bits | tail);
}

// Eight ASCII bytes as Windows compares them: each small letter as its
// capital, all at once. A byte's top bit is set in `from_a` when it is 'a'
// or above, and in `past_z` when it is above 'z'; no sum carries into the
// next byte, as every byte is below 0x80.
std::uint64_t ascii_word_folded(std::uint64_t word) {
    const std::uint64_t from_a = word + each_byte(0x80 - 'a');
    const std::uint64_t past_z = word + each_byte(0x7F - 'z');
    const std::uint64_t small_letters = from_a & ~past_z & each_byte(0x80);
    return word ^ (small_letters >> 2);  // 0x80 >> 2 is the case bit, 0x20
}

constexpr std::size_t first_size = 64;

}  // namespace

namespace {

// The key of a name held in `folded`, which it folds in place. The buffers
// are kept per thread: a folder's names that are not ASCII are keyed one
// after another, each without memory of its own.
FoldedNames::Key key_of_unfolded(std::u32string& folded) {
    thread_local std::string bytes;
    fold_case_in_place(folded);
    bytes.clear();
    append_entry_name(bytes, folded);
    return key_of_folded(bytes);
}

// The key of a name whose bytes are not all ASCII.
FoldedNames::Key key_of_other_bytes(std::string_view bytes) {
    thread_local std::u32string folded;
    decode_entry_name(bytes, folded);
    return key_of_unfolded(folded);
}

}  // namespace

FoldedNames::Key FoldedNames::key(std::u32string_view name) {
    thread_local std::u32string folded;
    folded.assign(name);
    return key_of_unfolded(folded);
}

FoldedNames::Key FoldedNames::key_of_bytes(std::string_view bytes) {
    // Most names are ASCII, which folds to ASCII byte for byte: no decoding
    // needed, and the bytes fold as they are hashed.
    if (is_ascii(bytes)) return key_of_words(bytes, ascii_word_folded);
    return key_of_other_bytes(bytes);
}

void FoldedNames::reserve(std::size_t names) {
    std::size_t size = first_size;
    while (size < 2 * names) size *= 2;
    if (size <= slots_.size()) return;
    std::vector<Slot> old = std::move(slots_);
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
    return exact_of_hash(word_hash(bytes, exact_seed));
}

FoldedNames::Hashes FoldedNames::hashes_of_bytes(std::string_view bytes) {
    // Each word is read once for the three hashes and the test for ASCII;
    // the chains of multiplications run side by side.
    KeyHasher folded(bytes.size());
    WordHasher exact(bytes.size(), exact_seed);
    std::uint64_t high_bits = 0;
    const std::uint64_t tail = whole_words(bytes, [&](std::uint64_t word) {
        high_bits |= word;
        folded.add(ascii_word_folded(word));
        exact.add(word);
    });
    high_bits |= tail;
    if (has_tail(bytes)) folded.add(ascii_word_folded(tail));
    const std::uint32_t exact_hash = exact_of_hash(exact.hash(tail));
    if (!ascii_only(high_bits)) return {key_of_other_bytes(bytes), exact_hash};
    return {folded.key(), exact_hash};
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

void FoldedNames::add_all(const Keys& keys, const std::vector<std::uint32_t>& exacts) {
    reserve(used_ + keys.size());
    // The table is larger than the processor's caches.
    constexpr std::size_t ahead = 8;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i + ahead < keys.size()) {
            __builtin_prefetch(&slots_[static_cast<std::size_t>(keys[i + ahead].first) & mask]);
        }
        add(keys[i], exacts[i]);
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
