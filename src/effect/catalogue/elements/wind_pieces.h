#pragma once
// The wind quads the whirlwinds are made of: a level quad circling a point while it spins, and a
// spinning "wind_03" glow that grows or shrinks. Other effects lay them too.
#include "effect/toolkit/billboard_kinds.h"

#include <cstdint>

namespace efEffect {

// A level "wind_00" quad, mirrored at random, that circles the position at the orbit radius half a
// turn a second from the start angle (radians) while it spins a turn a second. False when refused.
bool SpawnWindPiece(const D3DXVECTOR3& position, std::uint32_t colour, float size, float endSize, float orbitRadius,
                    float startAngle, std::int32_t group, double lifetime);

// A glow turning a turn a second, growing along the square root or shrinking along the square
// towards the end size; no depth test. Null when refused.
CBillboard* SpawnWindSpinner(const D3DXVECTOR3& position, float size, float endSize, std::uint32_t colour,
                             std::int32_t group, double lifetime);

} // namespace efEffect
