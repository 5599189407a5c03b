#pragma once
// Streaks that carry a glow or a cross-shaped sparkle from one point to another, quickly at first,
// brightening as they go.
#include "effect/toolkit/billboard_kinds.h"

namespace efEffect {

// A glow that flickers (each frame at random shown or not) while it brightens to the colour's
// alpha. Null when the particle was refused; the caller may change it.
CBillboard* SpawnFlickerStreak(const D3DXVECTOR3& from, const D3DXVECTOR3& to, std::uint32_t colour, float size,
                               double lifetime);
// A sparkle that blinks ten times over its life, seen through walls, leaving an after-image every
// 0.1 s that lives as long as the sparkle. Null when the particle was refused; the caller may
// change it (a shorter after-image lifetime, a delay).
CBBAfter* SpawnCrossStreak(const D3DXVECTOR3& from, const D3DXVECTOR3& to, std::uint32_t colour, float size,
                           double lifetime);

} // namespace efEffect
