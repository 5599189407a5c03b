#pragma once
// What a unit pays each turn before it acts: its conditions tick, its hit points change through
// passives, and for the party satiety runs down step by step while hit points regenerate or
// starvation hurts. The player pays at the turn end, the companions and enemies when their
// cycle starts.
#include "battle/logic/commands/turn_step_records.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle {
class system_t;
}
namespace orvane::battle::act {
class order_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// Adds to the unit's `hp_accumulator`; an amount of the other sign first sets it to 0.
void add_to_accumulator(unit::unit_t& unit, std::int64_t amount);
void add_regeneration(unit::unit_t& unit, double scale);
// Answers the units added (0 or less).
std::int32_t add_starvation(unit::unit_t& unit, double scale, double weight);
// The whole hit points of the accumulator into the record; losses also count as amounts.
void settle_accumulator(unit::unit_t& unit, upkeep_t& record);

// The turn end: the log key moves on, every controller starts a new turn, the player pays its
// step (every second turn end while slowed) and both sides' cycles open again. Answers the
// player's orders.
order_list_t reset_controllers_at_turn_end(system_t& system);
void player_step_upkeep(unit::unit_t& player, order_list_t& out, unit::unit_t* acting);
// A unit no longer on the floor (it died earlier in the turn) starts no cycle. `full` false: only
// the passive upkeep and its application.
void begin_valet_cycle(unit::unit_t& valet, order_list_t& out, unit::unit_t* acting, bool full);
void begin_enemy_cycle(unit::unit_t& enemy, order_list_t& out, unit::unit_t* acting);

} // namespace orvane::battle::logic
