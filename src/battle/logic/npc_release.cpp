#include "battle/logic/npc_release.h"

#include "battle/logic/hit_reactions.h"
#include "battle/logic/hold_outcomes.h"
#include "battle/logic/unit_visibility.h"
#include "battle/unit/npc_units.h"

namespace orvane::battle::logic {

void discard_npc(order_list_t& orders, unit::unit_t& unit, const unit::unit_t* acting)
{
    if (const std::shared_ptr<unit::unit_t> holder = holder_of(unit))
        apply_passive_outcome(orders, *holder, acting);
    apply_passive_outcome(orders, unit, acting);
    if (auto* npc = dynamic_cast<unit::npc_unit_t*>(&unit))
        act::emit_show_or_discard(*npc, orders, true, nullptr);
}

void discard_npc_unhide(act::action_t& action, unit::unit_t& unit)
{
    if (const std::shared_ptr<unit::unit_t> holder = holder_of(unit))
        apply_passive_outcome_so(action, *holder);
    apply_passive_outcome_so(action, unit);
    if (auto* npc = dynamic_cast<unit::npc_unit_t*>(&unit))
        act::emit_unhide(*npc, action, true);
}

} // namespace orvane::battle::logic
