#pragma once
// One motion of a unit played on the unit itself at once, outside a turn's order list: the map
// events show their pop-ups this way.
#include "battle/act/action/action.h"
#include "battle/presentation/presentation.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::act {

// The action that shows the motion: the unit acting on itself alone and hit, without a skill
// row, warp or target list, its reaction voices at the strike and the close.
std::unique_ptr<action_t> make_motion_action(const unit::unit_t& unit, std::int32_t motion_id);

// Plays that action through a pass of its own, flushed before it answers, so that its commands
// are with the driver at once. Answers the node the unit's chain ends at.
command_chain_ptr play_motion_now(presentation_t& presentation, std::int32_t motion_id, const unit::unit_t& unit);

} // namespace orvane::battle::act
