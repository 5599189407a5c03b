#include "battle/logic/outcomes/npc_release.h"

#include "battle/logic/attack/hit_reactions.h"
#include "battle/logic/orders/unit_visibility.h"
#include "battle/logic/outcomes/hold_outcomes.h"
#include "battle/unit/npc_units.h"

namespace orvane::battle::logic {

void discard_npc(order_list_t& orders, unit::unit_t& unit, const unit::unit_t* acting)
{
    const std::shared_ptr<unit::unit_t> held = unit.hug.held_unit();
    if (const std::shared_ptr<unit::unit_t> holder = holder_of(unit))
        apply_passive_outcome(orders, *holder, acting);
    apply_passive_outcome(orders, unit, acting);
    // A blow's hold sits on the unit it holds: it ends with its holder, which puts the unit down.
    if (held)
        apply_passive_outcome(orders, *held, acting);
    if (auto* npc = dynamic_cast<unit::npc_unit_t*>(&unit))
        act::emit_show_or_discard(*npc, orders, true, nullptr);
}

void discard_npc_unhide(act::action_t& action, unit::unit_t& unit)
{
    const std::shared_ptr<unit::unit_t> held = unit.hug.held_unit();
    if (const std::shared_ptr<unit::unit_t> holder = holder_of(unit))
        apply_passive_outcome_so(action, *holder);
    apply_passive_outcome_so(action, unit);
    if (held)
        apply_passive_outcome_so(action, *held);
    if (auto* npc = dynamic_cast<unit::npc_unit_t*>(&unit))
        act::emit_unhide(*npc, action, true);
}

} // namespace orvane::battle::logic
