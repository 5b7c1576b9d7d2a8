#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The names of one folder as Windows compares them, without regard to letter
// case, so that no name is chosen that a Windows file system would take for
// another entry's. Names go in and are asked about by their key, worked out
// once per name. Pure: built from names the caller lists.
class FoldedNames {
public:
    // A name as NTFS and exFAT compare it (fold_case), as two independent
    // 64-bit hashes of its UTF-8: two different names would have to collide
    // in both to be taken for one. Compact, so that a million names take little room and time.
    struct Key {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        bool operator==(const Key&) const = default;
    };
    // Keys of a whole listing, one per name.
    using Keys = std::vector<Key>;
    // For hash containers keyed by Key: its first hash is already one.
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return static_cast<std::size_t>(key.first); }
    };

    static Key key(std::u32string_view name);
    // The same for an entry name as the listing gives it, in raw bytes.
    static Key key_of_bytes(std::string_view bytes);

    // A short hash of a name's exact bytes, never 0, to tell a name taken as
    // it is from one taken only by a name that differs in letter case.
    static std::uint32_t exact_of_bytes(std::string_view bytes);
    // Both of the above in one pass over the bytes.
    struct Hashes {
        Key key;
        std::uint32_t exact = 0;
    };
    static Hashes hashes_of_bytes(std::string_view bytes);

    // Room for `names` names without growing.
    void reserve(std::size_t names);
    // `exact` is the name's exact_of_bytes, or 0 when not known.
    void add(Key key, std::uint32_t exact = 0);
    // Names whose keys and exact hashes are worked out already, all at once:
    // faster than one by one, as the table's memory is fetched a few names
    // ahead of each.
    void add_all(const Keys& keys, const std::vector<std::uint32_t>& exacts);
    // Starts fetching the table's memory for `key`, to be asked about soon.
    void prefetch(Key key) const;
    void remove(Key key);

    // Whether the name of `candidate` differs only in letter case from an
    // entry other than the one of `own` (or is such an entry's name).
    bool clashes(Key candidate, Key own) const;

    // Whether an entry of `key` may have exactly the name of hash `exact`:
    // false only when all names of that key are known to differ from it.
    bool may_hold_exactly(Key key, std::uint32_t exact) const;

private:
    struct Slot {
        Key key;
        std::uint32_t count = 0;  // 0: the slot is free
        std::uint32_t exact = 0;  // the exact hash all its names share; 0: not known
    };

    std::size_t slot_of(Key key) const;
    void grow();

    // Open addressing with linear probing, at most half full.
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace velmora
