#pragma once
// The player's sight after it moved: a whole room inside a room with limited sight, else a
// radius held by a sight token in the player's controller. The results go to two handlers, which
// turn them into orders of a list or into suborders of the action being presented.
#include "battle/logic/orders/sight_results.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/unit.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::battle::logic {

// Called once per token made: (the player, the radius, the new token, the scope flag).
using sight_unit_handler_t =
    std::function<void(unit::unit_t&, std::int32_t, const std::shared_ptr<std::uint32_t>&, bool)>;
using sight_scope_handler_t = std::function<void(scoped_t&&)>;

// Throws std::bad_function_call, changing nothing, when a handler it would call is empty.
void refresh_player_sight(unit::unit_t& player, std::int32_t cell, unit::sight_t sight, bool scope_flag,
                          bool recheck, const sight_unit_handler_t& on_unit, const sight_scope_handler_t& on_scope);

// Scope and sight-loss orders appended to the list.
void refresh_sight_with_actor(order_list_t& out, unit::unit_t& player, std::int32_t cell, unit::sight_t sight,
                              bool scope_flag, bool recheck);
// Scope and discard suborders appended to the action.
void refresh_sight_with_value(act::action_t& owner, unit::unit_t& player, std::int32_t cell, unit::sight_t sight,
                              bool scope_flag, bool recheck);

} // namespace orvane::battle::logic
