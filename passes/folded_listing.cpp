#include "passes/folded_listing.h"

#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>

namespace velmora {

namespace {

// Below this, starting helpers costs about what they save.
constexpr std::size_t least_names_hashed_in_parts = 1 << 14;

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
    // Helpers only where the window keeps a processor of its own beside them
    // and this thread: a part each, of two or of three.
    const unsigned processors = std::thread::hardware_concurrency();
    std::size_t parts = 1;
    if (names.size() >= least_names_hashed_in_parts && processors >= 3) {
        parts = processors >= 6 ? 3 : 2;
    }
    const auto part_begin = [&](std::size_t part) { return names.size() * part / parts; };
    std::vector<std::exception_ptr> failures(parts);
    {
        std::size_t left_here = names.size();  // from here on, hashed on this thread
        // Joined when they go, also when hashing here fails.
        std::vector<std::jthread> helpers;
        helpers.reserve(parts - 1);
        for (std::size_t part = 1; part < parts; ++part) {
            try {
                helpers.emplace_back([&, part] {
                    try {
                        hash_names(names, part_begin(part), part_begin(part + 1), keys, exacts);
                    } catch (...) {
                        failures[part] = std::current_exception();
                    }
                });
            } catch (const std::system_error&) {
                left_here = part_begin(part);  // no thread to be had for the rest
                break;
            }
        }
        hash_names(names, 0, part_begin(1), keys, exacts);
        hash_names(names, left_here, names.size(), keys, exacts);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    table.add_all(keys, exacts);
}

}  // namespace velmora
