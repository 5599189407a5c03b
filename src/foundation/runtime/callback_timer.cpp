#include "foundation/runtime/callback_timer.h"

#include "foundation/runtime/locks.h"
#include "platform/sys/timer_table.h"

#include <map>

namespace orvane {

namespace {

constexpr std::uint32_t callback_interval_ms = 10;

struct entry_t {
    callback_timer_t callback;
    void* context;
};

CRITICAL_SECTION table_lock;
std::map<std::uint32_t, entry_t> table;

} // namespace

std::uint32_t start_callback_timer(callback_timer_t callback, void* context)
{
    if (!callback)
        return 0;
    critical_section_guard_t guard(&table_lock);
    auto& timers = platform::sys::main_thread_timers();
    std::uint32_t id = timers.set_timer(callback_interval_ms, callback_timer_proc,
                                        platform::sys::timer_clock_ms());
    table[id] = entry_t{std::move(callback), context};
    return id;
}

void stop_callback_timer(std::uint32_t id)
{
    critical_section_guard_t guard(&table_lock);
    table.erase(id);
    platform::sys::main_thread_timers().kill_timer(id);
}

void callback_timer_proc(std::uint32_t id)
{
    entry_t entry;
    {
        critical_section_guard_t guard(&table_lock);
        auto found = table.find(id);
        if (found == table.end())
            return;
        entry = found->second;
    }
    entry.callback(id, entry.context);
}

} // namespace orvane
