#pragma once
// One complete turn of a floor after a unit has been given a command: the command, the reaction
// it reserved, the companions' and the enemies' passes, spawns, the floor-wide countdowns and the
// turn's end. Nothing is shown while it runs: every visible result is an order of the returned
// list, the turnend_t order last.
#include "battle/turn/step/turn_rules.h"

#include <functional>

namespace orvane::battle {

// Carries out the acting unit's command: appends its orders, may set the action order that
// presents it and ask for the weapon flick; answers whether the unit carried out a command.
using turn_callback_t =
    std::function<bool(order_list_t& orders, std::shared_ptr<act::action_t>& action, logic::FLICK_WEAPON& flick)>;

// `follow_only`: the companions' follow pass instead of the full table of passes. `skip_command`:
// the callback is not called and no player turn is counted. An exception leaving the step moves
// no turn counter; it goes on to the caller after one log line.
order_list_t run_turn(unit::unit_t& acting, const turn_callback_t& command, bool follow_only, bool skip_command);

} // namespace orvane::battle
