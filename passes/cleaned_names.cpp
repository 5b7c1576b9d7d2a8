#include "passes/cleaned_names.h"

#include "names/entry_name.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace velmora {

namespace {

// Listings shorter than this are cleaned on the caller's thread: a helper
// would cost more to start than it saves.
constexpr std::size_t least_names_cleaned_ahead = 1024;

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

// Cleans the listing chunk by chunk on helper threads, at most a ring's
// worth of chunks ahead of the caller: with two helpers, each takes every
// other chunk, in listing order. What is kept of each name lies in a few
// blocks read from start to end, so that the caller's processor reads the
// memory that a helper's wrote in long runs, and only copies it.
class CleanedNames::Ahead {
public:
    struct Record {
        FoldedNames::Key key;
        std::uint32_t exact = 0;
        std::uint32_t bytes_end = 0;  // of its clean name in Chunk::bytes
        // Of its name and then its clean name in Chunk::code_points.
        std::uint32_t name_end = 0;
        std::uint32_t clean_end = 0;
        enum class State : std::uint8_t { unchanged, changed, failed } state = State::unchanged;
    };
    struct Chunk {
        std::vector<Record> records;
        std::string bytes;                  // the clean names, one after the other
        std::u32string code_points;         // the names and their clean names
        std::vector<CleanedName> failures;  // the names the rules failed on, in order
    };

    Ahead(const std::vector<std::string>& names, const CleanName& clean_name)
        : names_(names), clean_name_(clean_name) {
        const std::size_t helpers = std::thread::hardware_concurrency() >= 4 ? most_helpers : 1;
        try {
            for (std::size_t helper = 0; helper < helpers; ++helper) {
                helpers_.emplace_back([this, helper, helpers] { run(helper, helpers); });
            }
        } catch (...) {
            // The helpers that started have cleaned nothing yet.
            stop();
            throw;
        }
        {
            const std::lock_guard lock(mutex_);
            started_ = true;
        }
        freed_.notify_all();
    }

    ~Ahead() { stop(); }
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;

    // Chunk `number`, once cleaned; the caller is done with those before it.
    const Chunk& take(std::size_t number) {
        {
            const std::lock_guard lock(mutex_);
            if (number > released_) {
                released_ = number;
                if (std::any_of(waits_for_.begin(), waits_for_.end(),
                                [&](const std::optional<std::size_t>& waiting) {
                                    return waiting && *waiting < released_ + ring / 2;
                                })) {
                    freed_.notify_all();
                }
            }
        }
        // A helper mostly finishes a chunk within microseconds of being
        // asked for it: waited for here awhile, as waking a sleeping thread
        // can take longer than that on a busy machine. Only where the pass,
        // a helper and the window can each have a processor: elsewhere the
        // wait would take the helper's.
        if (spin_ && !ready(number)) {
            const auto give_up = std::chrono::steady_clock::now() + spin_before_sleeping;
            for (unsigned spin = 1; !ready(number); ++spin) {
                pause();
                if (spin % 64 == 0 && std::chrono::steady_clock::now() >= give_up) break;
            }
        }
        if (!ready(number)) {
            std::unique_lock lock(mutex_);
            caller_waiting_ = true;
            filled_cv_.wait(lock, [&] { return ready(number); });
            caller_waiting_ = false;
        }
        if (!filled(number)) {
            // A helper stopped before it, such as for want of memory.
            const std::lock_guard lock(mutex_);
            std::rethrow_exception(failure_);
        }
        return slots_[number % ring].chunk;
    }

private:
    static constexpr std::size_t most_helpers = 2;
    // Chunks cleaned ahead at most: 16,384 names, a few megabytes. As many
    // as the helpers clean while the pass builds the table of a folder of
    // 100,000 names, before it asks for the first.
    static constexpr std::size_t ring = 64;
    // Longer than a helper takes to clean a chunk.
    static constexpr auto spin_before_sleeping = std::chrono::microseconds(250);

    struct Slot {
        Chunk chunk;
        std::atomic<std::size_t> holds{0};  // 1 + the number of the chunk cleaned into it
    };

    static void pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }

    bool filled(std::size_t number) const {
        return slots_[number % ring].holds.load(std::memory_order_acquire) == number + 1;
    }
    bool ready(std::size_t number) const {
        return filled(number) || failed_.load(std::memory_order_acquire);
    }

    void stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        freed_.notify_all();
        for (std::thread& helper : helpers_) helper.join();
    }

    // Cleans chunks `helper`, `helper + helpers`, and so on.
    void run(std::size_t helper, std::size_t helpers) {
        const std::size_t chunks = (names_.size() + chunk_size - 1) / chunk_size;
        std::u32string name;
        {
            std::unique_lock lock(mutex_);
            freed_.wait(lock, [&] { return started_ || stopping_; });
        }
        for (std::size_t number = helper; number < chunks; number += helpers) {
            {
                std::unique_lock lock(mutex_);
                if (!stopping_ && number >= released_ + ring) {
                    // The ring is full: woken once half of it is free again,
                    // not for every chunk the caller gives back.
                    waits_for_[helper] = number;
                    freed_.wait(lock, [&] { return stopping_ || number < released_ + ring / 2; });
                    waits_for_[helper].reset();
                }
                if (stopping_) return;
            }
            const std::size_t first = number * chunk_size;
            Slot& slot = slots_[number % ring];
            bool failed = false;
            try {
                fill(slot.chunk, first, std::min(first + chunk_size, names_.size()), name);
                slot.holds.store(number + 1, std::memory_order_release);
            } catch (...) {
                const std::lock_guard lock(mutex_);
                if (!failure_) failure_ = std::current_exception();
                failed_.store(true, std::memory_order_release);
                failed = true;
            }
            bool wake = false;
            {
                const std::lock_guard lock(mutex_);
                wake = caller_waiting_;
            }
            if (wake) filled_cv_.notify_one();
            if (failed) return;
        }
    }

    void fill(Chunk& chunk, std::size_t first, std::size_t end, std::u32string& name) const {
        chunk.records.clear();
        chunk.bytes.clear();
        chunk.failures.clear();
        chunk.code_points.clear();
        for (std::size_t entry = first; entry < end; ++entry) {
            Record& record = chunk.records.emplace_back();
            const std::size_t bytes_before = chunk.bytes.size();
            const std::size_t code_points_before = chunk.code_points.size();
            decode_entry_name(names_[entry], name);
            try {
                const std::u32string clean = clean_name_(name);
                if (clean != name) {
                    chunk.code_points += name;
                    record.name_end = static_cast<std::uint32_t>(chunk.code_points.size());
                    chunk.code_points += clean;
                    append_entry_name(chunk.bytes, clean);
                    const FoldedNames::Hashes hashes = FoldedNames::hashes_of_bytes(
                        std::string_view(chunk.bytes).substr(bytes_before));
                    record.key = hashes.key;
                    record.exact = hashes.exact;
                    record.state = Record::State::changed;
                }
            } catch (...) {
                chunk.bytes.resize(bytes_before);
                chunk.code_points.resize(code_points_before);
                CleanedName& failed = chunk.failures.emplace_back();
                failed.name = name;
                failed.changed = true;
                failed.failed = true;
                try {
                    throw;
                } catch (const std::exception& exception) {
                    failed.error = exception_text(exception);
                } catch (...) {
                    failed.unexpected = std::current_exception();
                }
                record.state = Record::State::failed;
            }
            record.bytes_end = static_cast<std::uint32_t>(chunk.bytes.size());
            record.clean_end = static_cast<std::uint32_t>(chunk.code_points.size());
        }
    }

    const std::vector<std::string>& names_;
    const CleanName& clean_name_;
    const bool spin_ = std::thread::hardware_concurrency() >= 3;
    std::array<Slot, ring> slots_;
    std::mutex mutex_;
    std::condition_variable filled_cv_;
    std::condition_variable freed_;
    std::size_t released_ = 0;  // chunks the caller is done with
    bool started_ = false;      // every helper is running
    bool stopping_ = false;
    bool caller_waiting_ = false;
    std::array<std::optional<std::size_t>, most_helpers>
        waits_for_;               // the chunk each waits to clean
    std::exception_ptr failure_;  // what stopped a helper first
    std::atomic<bool> failed_{false};
    std::vector<std::thread> helpers_;  // last: they start once the rest is ready
};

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
    if (explain || names.size() < least_names_cleaned_ahead ||
        std::thread::hardware_concurrency() < 2) {
        return;
    }
    try {
        ahead_ = std::make_unique<Ahead>(names_, clean_name_);
    } catch (const std::system_error&) {
        // No thread to be had: the names are cleaned here.
    }
}

CleanedNames::~CleanedNames() {
    ahead_.reset();
    spare_chunk.swap(chunk_);
}

CleanedName& CleanedNames::at(std::size_t index) {
    if (index < first_ || index >= end_) {
        if (ahead_) {
            first_ = index - index % chunk_size;
            end_ = std::min(first_ + chunk_size, names_.size());
            clean_chunk();
        } else {
            first_ = index;
            end_ = std::min(index + chunk_size, names_.size());
            for (std::size_t entry = first_; entry < end_; ++entry) {
                clean_into(names_[entry], clean_name_, explain_, chunk_[entry - first_]);
            }
        }
    }
    CleanedName& cleaned = chunk_[index - first_];
    if (cleaned.unexpected) std::rethrow_exception(std::exchange(cleaned.unexpected, nullptr));
    return cleaned;
}

void CleanedNames::clean_chunk() {
    const Ahead::Chunk& chunk = ahead_->take(first_ / chunk_size);
    std::size_t bytes_begin = 0;
    std::size_t code_points_begin = 0;
    std::size_t failure = 0;
    for (std::size_t entry = first_; entry < end_; ++entry) {
        const Ahead::Record& record = chunk.records[entry - first_];
        CleanedName& cleaned = chunk_[entry - first_];
        switch (record.state) {
            case Ahead::Record::State::unchanged:
                cleaned.changed = false;
                cleaned.failed = false;
                cleaned.name.clear();
                break;
            case Ahead::Record::State::changed:
                cleaned.name.assign(chunk.code_points, code_points_begin,
                                    record.name_end - code_points_begin);
                cleaned.changed = true;
                cleaned.failed = false;
                cleaned.clean_bytes.assign(chunk.bytes, bytes_begin,
                                           record.bytes_end - bytes_begin);
                cleaned.clean.assign(chunk.code_points, record.name_end,
                                     record.clean_end - record.name_end);
                cleaned.clean_key = record.key;
                cleaned.clean_exact = record.exact;
                cleaned.error = Why();
                if (!cleaned.reasons.rules.empty()) cleaned.reasons = CleaningReasons();
                cleaned.unexpected = nullptr;
                break;
            case Ahead::Record::State::failed:
                cleaned = chunk.failures[failure++];
                break;
        }
        bytes_begin = record.bytes_end;
        code_points_begin = record.clean_end;
    }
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
