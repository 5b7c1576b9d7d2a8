#include "passes/folded_listing.h"

#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>

namespace velmora {

namespace {

// Below this, starting a helper costs about what it saves.
constexpr std::size_t least_names_hashed_in_two = 1 << 14;

void hash_names(const std::vector<std::string>& names, std::size_t begin, std::size_t end,
                FoldedNames::Keys& keys, std::vector<std::uint32_t>& exacts) {
    for (std::size_t i = begin; i < end; ++i) {
        const FoldedNames::Hashes hashes = FoldedNames::hashes_of_bytes(names[i]);
        keys[i] = hashes.key;
        exacts[i] = hashes.exact;
    }
}

}  // namespace

void fold_listing(const std::vector<std::string>& names, FoldedNames& table,
                  FoldedNames::Keys& keys) {
    keys.assign(names.size(), FoldedNames::Key{});
    std::vector<std::uint32_t> exacts(names.size());
    std::exception_ptr helper_failure;
    {
        std::size_t split = names.size();
        // Joined when it goes, also when hashing here fails.
        std::jthread helper;
        // Only where the window keeps a processor of its own besides the two.
        if (names.size() >= least_names_hashed_in_two && std::thread::hardware_concurrency() >= 3) {
            split = names.size() / 2;
            try {
                helper = std::jthread([&, split] {
                    try {
                        hash_names(names, split, names.size(), keys, exacts);
                    } catch (...) {
                        helper_failure = std::current_exception();
                    }
                });
            } catch (const std::system_error&) {
                split = names.size();  // no thread to be had: all hashed here
            }
        }
        hash_names(names, 0, split, keys, exacts);
    }
    if (helper_failure) std::rethrow_exception(helper_failure);
    table.add_all(keys, exacts);
}

}  // namespace velmora
