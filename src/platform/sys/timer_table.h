#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace orvane::platform::sys {

// The timers of the main thread's message loop, in place of window-less Win32 timers: the loop
// calls fire_due once per pass, and every due timer's procedure runs there, on the main thread,
// in order of due time (then of creation). A late loop does not make up missed firings: a timer
// fires once and is due again one interval later, as WM_TIMER is posted once.
class timer_table_t {
public:
    using procedure_t = std::function<void(std::uint32_t id)>;

    // A new timer; answers its id (never 0). `now_ms` is the loop's clock (milliseconds).
    std::uint32_t set_timer(std::uint32_t interval_ms, procedure_t procedure, std::int64_t now_ms);
    // False when no such timer runs. A firing still pending in this pass is dropped.
    bool kill_timer(std::uint32_t id);

    // Runs the procedures of every timer due at `now_ms`. Procedures may set and kill timers.
    void fire_due(std::int64_t now_ms);
    // Milliseconds until the next timer is due (0 when one is due now); nothing without timers.
    std::optional<std::int64_t> wait_before_next(std::int64_t now_ms) const;

private:
    struct timer_t {
        std::uint32_t interval_ms;
        std::int64_t due_ms;
        std::uint64_t order; // creation order, for timers due at the same moment
        // Shared so that a firing holds it without copying the callable, which may allocate:
        // a procedure that kills its own timer still runs to its end.
        std::shared_ptr<const procedure_t> procedure;
    };
    struct due_t {
        std::int64_t due_ms;
        std::uint64_t order;
        std::uint32_t id;
    };
    mutable std::mutex mutex_;
    // The due list of a pass, kept between passes so that a steady frame allocates nothing.
    std::vector<due_t> due_;
    std::map<std::uint32_t, timer_t> timers_;
    std::uint32_t last_id_ = 0;
    std::uint64_t created_ = 0;
};

// The one table of the program's main thread.
timer_table_t& main_thread_timers();

// The loop's clock for the table: milliseconds since an arbitrary start.
std::int64_t timer_clock_ms();

} // namespace orvane::platform::sys
