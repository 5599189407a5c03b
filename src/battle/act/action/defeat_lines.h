#pragma once
// The battle-log lines of the units an action defeated, their dead motions and the acting
// player's word over a fallen foe.
#include "battle/act/action/action.h"
#include "battle/act/playback/timeline.h"

namespace orvane::battle::act {

// The composed defeat line of a unit that is not the player's: by the unit's row and how it
// was defeated, naming the one who defeated it (the acting unit unless the rules recorded
// another).
string_t reaction_log_text(const action_t::outcome_t& outcome, const action_t& action);

// The lines at the hit (at the action's end after a collision), the dead motions and the
// acting player's word; nothing without outcomes.
void play_defeat_lines(presentation_t& presentation, timeline_t& timeline, const timing_t& timing,
                       const action_t& action);

} // namespace orvane::battle::act
