#pragma once
// The one place where a computer-controlled unit (an enemy, a companion or a bogey) chooses one
// of its skills, the direction and the target, and uses it through the resolver. Its draws come
// from copies of the unit's random states, so a call leaves them where they were (the usage
// test and the follow-up choice advance them as their rules say).
#include "battle/logic/candidates/ai_targets.h"
#include "battle/logic/resolver/resolver.h"

#include <cstdint>

namespace orvane::battle::logic {

// The resolver's result for the skill used (non-zero), or 0 when none was used. `acting` is the
// unit whose command started the turn (may be null); `turn_record` the command it carried out
// (may be null); `candidate_minimum` 2 or 3.
std::int32_t try_skill_action(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                              unit::unit_t* acting, std::int32_t pass_kind, warp_locator_t& locator, bool blind,
                              std::int32_t candidate_minimum);

// The locator of a unit that no warp carries: accepts everything, restricts nothing.
warp_locator_t& free_locator();

} // namespace orvane::battle::logic
