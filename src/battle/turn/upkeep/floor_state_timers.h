#pragma once
// The ends of the floor-wide states the player's steps count down (the stopped world, loss), the
// trap passive that adds traps to the floor every few turns, and the end of darkness once no
// unit keeps the floor dark. The player's step upkeep runs the first three once per step, in
// that order; the darkness rules run the last in its order or its suborder form.
#include "battle/turn/step/turn_rules.h"

namespace orvane::battle {

namespace logic {
void end_world_stop(unit::unit_t& unit, order_list_t& orders, const unit::unit_t* acting);
void end_loss(unit::unit_t& unit, order_list_t& orders, const unit::unit_t* acting);
void spawn_passive_traps(unit::unit_t& unit, order_list_t& orders, const unit::unit_t* acting);
// True when a unit of the floor holds a passive of the kind.
bool any_unit_has_passive_kind(const system_t& system, std::int32_t kind);
} // namespace logic

namespace act {
// `wait_actor`: the order joins the acting unit's chain instead of starting beside it.
void emit_show_dark(system_t& system, order_list_t& orders, const unit::unit_t* acting, bool wait_actor);
void emit_show_dark_so(system_t& system, action_t& owner);
} // namespace act

} // namespace orvane::battle
