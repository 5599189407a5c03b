#pragma once
// The enemy side leaves the floor when its last leader falls: every unit with a foe bit goes, the
// kind-4 floor objects vanish and the enemies' carried items fall to the floor. Inside a skill use
// the resolver's death handler takes each unit off; in the turn flow the units go at once.
#include "battle/logic/resolver/resolver_defeats.h"

#include <memory>
#include <vector>

namespace orvane::battle {
class system_t;
}

namespace orvane::battle::logic {

// Some unit of the battle is a leader (foe bit 0x02) with at least 1 HP; a unit without a row is
// never a leader.
bool leader_alive(const system_t& battle);

// The skill-use form: suborders of `order`; each enemy goes to `on_death` with the unset defeat
// value, as the acting unit's doing, no special defeat and nobody responsible.
void emit_dead_to_hide_like_so(act::action_t& order, unit::unit_t& acting, const death_handler_t& on_death);

// The turn-flow form, after the fallen leader's own death order (`delay` is that order's): the
// enemies leave the unit map, and their orders name the killer beside each unit when there is one.
void emit_dead_to_hide_like_t(std::vector<std::shared_ptr<act::order_t>>& orders, unit::unit_t& dead, double delay,
                              const unit::unit_t* killer);

} // namespace orvane::battle::logic
