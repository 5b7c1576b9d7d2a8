#pragma once

#include "passes/file_system.h"

#include <string>

namespace velmora {

// Keeps a rename pass and an undo of one folder apart, across processes: a
// pass holds its folder shared, so that two passes run side by side as
// before, and an undo holds it alone. The locks are open-file-description
// locks on one byte each of one file beside the journal folder, the byte chosen
// by the folder's identity; they go with the process, even when it is killed.
class PassLock {
public:
    enum class Kind { pass, undo };

    PassLock() = default;
    ~PassLock() { release(); }
    PassLock(PassLock&& other) noexcept;
    PassLock& operator=(PassLock&& other) noexcept;

    // A pass waits while an undo holds the folder; an undo does not wait, and
    // is refused while a pass or another undo holds it. Where no lock can be
    // taken (a journal folder that cannot be written), none is held and
    // nothing is refused: the journal says what it cannot do.
    static PassLock take(const std::string& journal_directory, EntryIdentity folder, Kind kind);

    bool refused() const { return refused_; }
    void release();

    // Whether a pass or an undo holds the folder now, for pruning.
    static bool in_use(const std::string& journal_directory, EntryIdentity folder);

private:
    int fd_ = -1;
    bool refused_ = false;
};

}  // namespace velmora
