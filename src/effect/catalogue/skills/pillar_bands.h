#pragma once
// The band that pulses at the foot of a light pillar: a flared ring (12 sides, transparent at its
// top) at a random turn that widens and flattens while it turns a twentieth of a turn, 0.4 s.
#include "effect/toolkit/effect_model.h"

#include <cstdint>

namespace efEffect {

// Draw group 5; one draw for its turn. A band whose mesh cannot be made stays registered without
// texture or tweens.
CEffectModel* SpawnPillarBand(const D3DXVECTOR3& position, float size, std::uint32_t colour, bool depthTest);

} // namespace efEffect
