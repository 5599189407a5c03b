#pragma once
// The fire trail the fire balls, shots and bolts are made of: a hidden head the effect owns and
// moves (it decides how long the flight lasts), a registered smoke trail flying the same path and
// dropping after-images, and the fire puffs dropped at the head as it goes.
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/toolkit/billboard_kinds.h"

#include <cstdint>

namespace efEffect {

// The fire effects fly one unit nearer the camera than the point they are given.
inline D3DXVECTOR3 one_unit_nearer(const D3DXVECTOR3& position)
{
    return position - D3DXVECTOR3(0.0f, 0.0f, 1.0f);
}

// The head: untextured, never drawn, no batch holds it; its position follows the path for the
// lifetime.
owned_particle_t make_fire_head(const SBillboardDesc& desc, double lifetime, const SVector3Tween& path);

// The smoke trail on the same path, shrinking to nothing and fading in quickly, an after-image
// every 0.033 s that lives 0.3 s; null when its batch refused it (a missing texture leaves it
// untextured).
CBBAfter* spawn_smoke_trail(const SBillboardDesc& desc, double lifetime, const SVector3Tween& path, bool depthTest);

// `count` fire puffs at the point, each of half size scale x (0.7 to 0.8), living 0.4 s.
void drop_fire_puffs(const D3DXVECTOR3& at, std::uint32_t colour, float scale, std::uint32_t count, bool depthTest);

} // namespace efEffect
