#include "platform/sys/timer_table.h"

#include "platform/sys/clock.h"

#include <algorithm>
#include <vector>

namespace orvane::platform::sys {

std::uint32_t timer_table_t::set_timer(std::uint32_t interval_ms, procedure_t procedure, std::int64_t now_ms)
{
    std::lock_guard lock(mutex_);
    do {
        ++last_id_;
    } while (last_id_ == 0 || timers_.contains(last_id_));
    timers_[last_id_] = timer_t{interval_ms, now_ms + interval_ms, created_++,
                                std::make_shared<const procedure_t>(std::move(procedure))};
    return last_id_;
}

bool timer_table_t::kill_timer(std::uint32_t id)
{
    std::lock_guard lock(mutex_);
    return timers_.erase(id) != 0;
}

void timer_table_t::fire_due(std::int64_t now_ms)
{
    // Taken out of the member for the pass: a procedure that runs a nested pass gets a list of its own.
    std::vector<due_t> due = std::move(due_);
    due.clear();
    {
        std::lock_guard lock(mutex_);
        // Room for every timer on every pass, so that the list grows when timers are set, not
        // in the frame where one first comes due.
        due.reserve(timers_.size());
        for (const auto& [id, timer] : timers_) {
            if (timer.due_ms <= now_ms)
                due.push_back({timer.due_ms, timer.order, id});
        }
    }
    std::sort(due.begin(), due.end(), [](const due_t& a, const due_t& b) {
        return a.due_ms != b.due_ms ? a.due_ms < b.due_ms : a.order < b.order;
    });
    for (const auto& entry : due) {
        std::shared_ptr<const procedure_t> procedure;
        {
            std::lock_guard lock(mutex_);
            auto found = timers_.find(entry.id);
            // Killed, or killed and its id reused, by an earlier procedure of this pass.
            if (found == timers_.end() || found->second.order != entry.order)
                continue;
            found->second.due_ms = now_ms + found->second.interval_ms;
            procedure = found->second.procedure;
        }
        // Called without the lock, so the procedure may kill its own timer or set others.
        (*procedure)(entry.id);
    }
    due_ = std::move(due);
}

std::optional<std::int64_t> timer_table_t::wait_before_next(std::int64_t now_ms) const
{
    std::lock_guard lock(mutex_);
    std::optional<std::int64_t> wait;
    for (const auto& [id, timer] : timers_) {
        std::int64_t left = std::max<std::int64_t>(timer.due_ms - now_ms, 0);
        if (!wait || left < *wait)
            wait = left;
    }
    return wait;
}

timer_table_t& main_thread_timers()
{
    static timer_table_t table;
    return table;
}

std::int64_t timer_clock_ms()
{
    return monotonic_nanoseconds() / 1'000'000;
}

} // namespace orvane::platform::sys
