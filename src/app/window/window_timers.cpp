#include "app/window/window_timers.h"

#include "platform/sys/timer_table.h"

namespace orvane::app {

bool window_timers_t::set_timer(std::uint32_t id, std::uint32_t interval_ms, timer_proc proc)
{
    if (!proc)
        return false;
    kill_timer(id);
    auto& table = platform::sys::main_thread_timers();
    table_ids_[id] = table.set_timer(interval_ms, [proc, id](std::uint32_t) { proc(id); },
                                     platform::sys::timer_clock_ms());
    return true;
}

void window_timers_t::kill_timer(std::uint32_t id)
{
    const auto entry = table_ids_.find(id);
    if (entry == table_ids_.end())
        return;
    platform::sys::main_thread_timers().kill_timer(entry->second);
    table_ids_.erase(entry);
}

window_timers_t& window_timers()
{
    static window_timers_t timers;
    return timers;
}

} // namespace orvane::app
