#pragma once
// The login test of the launcher's network group: asks the information server's login page on
// a thread of its own and leaves the parameters it answers for the scripts. What it found is
// shown by the page, on the main thread.
#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace orvane::front {

struct login_outcome_t {
    bool connected = false; // false: the request failed
    int code = -1;
    std::string message;
};

class login_test_t {
public:
    login_test_t() = default;
    login_test_t(const login_test_t&) = delete;
    login_test_t& operator=(const login_test_t&) = delete;
    ~login_test_t() { join(); }

    // Starts the test unless one runs or its outcome has not been taken yet.
    void start();
    bool running() const { return thread_.joinable() && !finished_.load(std::memory_order_acquire); }
    // The outcome of a finished test, once; its thread is joined first.
    std::optional<login_outcome_t> take_outcome();
    // Waits for a running test (its outcome is dropped).
    void join();

private:
    std::thread thread_;
    std::atomic<bool> finished_{false};
    login_outcome_t outcome_; // written by the thread before it sets finished_
};

} // namespace orvane::front
