#pragma once
// The actions the rules reserved for units while another acted: the first one right after the
// command, the rest drained after every sweep of a pass.
#include "battle/turn/step/unit_activation.h"

namespace orvane::battle {

// Takes out and performs the first reaction of an enemy, or of a skill of class 0x13, whose
// actor and target live; the rest stay queued.
void run_first_reaction(pass_context_t& context);
// Performs every queued reaction in order, for the pass entry of side mode `mode`.
void drain_reactions(pass_context_t& context, std::int32_t mode);

} // namespace orvane::battle
