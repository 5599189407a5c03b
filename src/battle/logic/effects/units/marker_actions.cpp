#include "battle/logic/effects/units/marker_actions.h"

#include "battle/system/world/scaled_values.h"

namespace orvane::battle::logic {

bool req_step_t::run(act::subject_t& /*subject*/, unit_state_t& target)
{
    if ((target.loot_mark || target.money_mark) && !prune_active_stack(*system))
        actor->step_mark = true;
    return true;
}

} // namespace orvane::battle::logic
