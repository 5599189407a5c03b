#pragma once
// What an action costs the party: skill points, satiety and deviltry points for the player,
// satiety for a companion, each with its display record on the action order; a satiety that
// falls past 20, 10 or 0 makes the unit speak.
#include "data/tables/row_layouts.h"

#include <cstdint>

namespace orvane::battle::act {
class action_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// The speech event of a satiety change: 34 on reaching 0, 33 on passing 10 or 20, else 0.
std::int32_t satiety_speech(std::int32_t before, std::int32_t after);

// A companion pays the basic row's satiety, unless the player holds the no-satiety-cost passive.
void pay_companion_costs(act::action_t& order, unit::unit_t& companion, const info::skillinf_t& basic);
// The player pays skill points, deviltry points and satiety as the basic row asks, less what the
// battle waives; passing 20 satiety also raises the player's "consumed hungry" support.
void pay_player_costs(act::action_t& order, unit::unit_t& player, const info::skillinf_t& basic);

} // namespace orvane::battle::logic
