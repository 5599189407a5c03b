#pragma once
// The stops a floor starts with: standing units and standing floor objects, fixed and drawn
// from the floor's weighted stop table, as far as the floor's terrain allows them.
#include <cstdint>

namespace orvane::battle {

class system_t;

// Which cells one run fills and whether it places the fixed stops.
struct stop_run_t {
    std::int8_t minimum = 0;
    std::int8_t maximum = 0;
    bool corridors_only = false;
    bool rooms_only = false;
    bool with_fixed = false;
};

// One run: its count from the range, raised when stop 1014's weight is boosted; sets `created`
// when a stop was made.
void add_initial_stops(system_t& system, const stop_run_t& run, bool& created);

// The room run (with the fixed stops) and the corridor run from the trap reference row; false
// without one or when nothing was made.
bool add_floor_stops(system_t& system);

} // namespace orvane::battle
