#pragma once
// A single ice crystal raised from the ground, optionally tilted, with swirls of wind, glows and a
// heal cross; it shatters at 0.8 s.
#include "effect/toolkit/effect_model.h"

namespace efEffect {

// The crystal stands 24 s high whatever the tilt, which only turns it away from upright. Answers
// the crystal, or null when its mesh could not be made (the rest is made all the same).
CEffectModel* SpawnIcePillar(const D3DXVECTOR3& position, const D3DXVECTOR3& tilt, float s);

} // namespace efEffect
