#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace orvane::platform::sys {

// A Win32-shaped event: manual-reset stays signalled until reset, auto-reset releases one waiter.
class event_t {
public:
    explicit event_t(bool manual_reset, bool initially_set = false);
    event_t(const event_t&) = delete;
    event_t& operator=(const event_t&) = delete;

    void set();
    void reset();
    bool is_set() const;
    // Waits up to `milliseconds` (infinite_wait for no limit); true when the event was set.
    bool wait(std::uint32_t milliseconds);

    static constexpr std::uint32_t infinite_wait = 0xFFFFFFFF;

private:
    mutable std::mutex mutex_;
    std::condition_variable signalled_;
    bool manual_reset_;
    bool set_;
};

} // namespace orvane::platform::sys
