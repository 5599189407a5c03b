#pragma once
// Effects made together of which not all shall be heard: the plays run with the sounds held
// down, and the new effects take their first step (no time passing) while they still are, so
// the sounds that step starts are held down too. The levels come back on every way out; the
// step also runs when a play throws.
#include "core/effect_request.h"

#include <functional>

namespace orvane::Interface {

// The effect port's sound level at 0: the effects made meanwhile stay silent.
void play_effects_muted(const std::function<void()>& plays);
// The sound-effect and voice levels lowered by the factor (0 or less: silent; 1 or more:
// unchanged) for the plays and the first step.
void play_effects_at_sound_level(float factor, const std::function<void()>& plays);

// A numbered effect played for a caller that keeps nothing: an effect handed back for a holder to
// register, which nothing else would ever free, goes back to the port at once.
void play_effect_unheld(const SEffectRequest& request);

} // namespace orvane::Interface
