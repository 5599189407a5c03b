#pragma once
// What follows units that changed cell while an action ran: each moved enemy or companion gets
// its cell reactions, then the player's own move has its consequences (sight, markers, map
// events), or, when only others moved, the player's sight is refreshed. The scoped form records
// on the action order, the plain form into the turn's order list.
#include "battle/logic/commands/turn_step_records.h"
#include "battle/turn/step/turn_rules.h"

#include <cstdint>

namespace orvane::battle::logic {

// 1 when the player moved, 0 when nothing more is asked, -1 when the player's sight must be
// refreshed (others moved and `flag` is clear).
std::int32_t run_scoped(act::action_t& action, const moves_t& moves, std::int32_t flag);
std::int32_t run_scoped_plain(order_list_t& orders, const moves_t& moves, std::int32_t flag);

} // namespace orvane::battle::logic
