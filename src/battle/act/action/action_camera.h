#pragma once
// The camera of an action: on the acting unit before the attack, on the target box during it,
// and the unit it comes back to once the turn's orders have played.
#include "battle/act/action/action.h"
#include "battle/act/playback/timeline.h"

namespace orvane::battle::act {

// The unit the camera returns to after the action: the player's unit when it takes part, else
// the acting unit as the action began.
struct camera_subject_t {
    std::int32_t unit = 0;
    cell_area_t area{};
};
camera_subject_t camera_subject(const action_t& action);

// The camera moves of the lead-in; whether the camera was placed on the action's units.
bool camera_before_attack(action_t& action, play_context_t& context, timeline_t& timeline,
                          const camera_subject_t& subject);

// The move to the target box at the strike, or the release of the regarded actor after the
// attack when the camera was not placed.
void camera_during_attack(action_t& action, play_context_t& context, timeline_t& timeline, const timing_t& timing,
                          const camera_subject_t& subject, bool placed);

} // namespace orvane::battle::act
