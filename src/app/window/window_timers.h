#pragma once
// The main window's timers, as SetTimer with the window and an id: one timer per id on the
// main thread's timer table, a second set of the same id replacing the first.
#include "device/sound/services.h"

#include <cstdint>
#include <map>

namespace orvane::app {

class window_timers_t final : public timer_host {
public:
    bool set_timer(std::uint32_t id, std::uint32_t interval_ms, timer_proc proc) override;
    void kill_timer(std::uint32_t id) override;

private:
    std::map<std::uint32_t, std::uint32_t> table_ids_; // window timer id -> table id
};

window_timers_t& window_timers();

} // namespace orvane::app
