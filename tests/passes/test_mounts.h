#pragma once

#include <string>

namespace velmora::testing {

// A mount made for a test in a mount namespace of the test process's own,
// so that nothing outlives the process, and undone when destroyed. Needs
// root; `error()` is the errno when the mount could not be made.
class TestMount {
public:
    enum class Kind { bind, tmpfs };

    // A bind mount of `source` at `target`, or a fresh tmpfs at `target`.
    TestMount(Kind kind, const std::string& target, const std::string& source = {});
    ~TestMount();
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;

    int error() const { return error_; }
    // Why it could not be made, for GTEST_SKIP.
    std::string why_not() const;

private:
    std::string target_;
    int error_ = 0;
};

}  // namespace velmora::testing
