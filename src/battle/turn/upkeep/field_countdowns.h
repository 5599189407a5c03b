#pragma once
// The countdowns of the floor-wide states a skill starts for a number of turns: once per full
// turn each loses a turn; at its end the state goes, its display is switched off and the player
// is told in the battle log.
#include "battle/system/world/world_state.h"
#include "battle/turn/step/turn_rules.h"

#include <memory>

namespace orvane::battle {

struct countdown_context_t {
    std::weak_ptr<unit::unit_t> current; // the step's current actor
    order_list_t* orders;
};

// True when the state ended in this call; an inactive state (null) answers false.
bool tick_alert(countdown_context_t& context, std::unique_ptr<world_state_t::timed_state_t>& slot);
bool tick_anacoustic(countdown_context_t& context, std::unique_ptr<world_state_t::timed_state_t>& slot);
bool tick_poison_rain(countdown_context_t& context, std::unique_ptr<std::int32_t>& slot);

} // namespace orvane::battle
