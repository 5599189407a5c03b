#pragma once
// The active stack of elite units, the summon index and the amounts the rules apply on this
// floor: a base scaled by the difficulty, the floor-time stage and, while an elite lives, the
// elite factor.
#include <cstdint>

namespace orvane::info {
class deviltry_index_t;
}

namespace orvane::battle {

class system_t;

// Drops dead or gone elites from the top; whether the latest elite still lives (1 HP).
bool prune_active_stack(system_t& system);

// The summon index for the game record's valets, built again only when the summon data changed;
// battles of the same summon key share it.
const info::deviltry_index_t& deviltry_index(system_t& system);

// trunc(difficulty factor x base (x btConfig 52 for an elite) (x the stage's btConfig real) + 0.5),
// held within the int range.
std::int32_t scaled_value(system_t& system, std::int32_t base, bool elite);
// btConfig integer `id` (1 when absent), scaled; ids 49 and 50 never take the elite factor.
std::int32_t scaled_config(system_t& system, std::int32_t id);
std::int32_t scaled_one(system_t& system);
// The deviltry points the party gains in a player step while its tracked units stand back: a
// base of one, scaled.
std::int32_t step_dp_gain(system_t& system);

// The run-wide caches of btConfig 52 and the stage factor start again (tests, new data).
void reset_scaled_value_caches();

} // namespace orvane::battle
