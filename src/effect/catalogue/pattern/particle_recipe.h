#pragma once
// Handing a particle to the vertex batch of its group with its texture: a refused particle is
// null (the caller skips the rest of its set-up), a texture that does not load leaves it
// untextured without a word. The pointer keeps the particle's own type for its set-up.
#include "effect/toolkit/billboard.h"

namespace efEffect {

template <typename Particle>
Particle* hand_over(const char* textureName, Particle* particle)
{
    return static_cast<Particle*>(RegisterPrimitiveTextured(textureName, particle));
}

// The descriptor of a centred, unturned quad over the whole texture.
inline SBillboardDesc quad_desc(const D3DXVECTOR3& position, float halfWidth, float halfHeight, std::uint32_t colour)
{
    return SBillboardDesc(position, halfWidth, halfHeight, 0.0f, colour, {0, 0, 1, 1});
}

} // namespace efEffect
