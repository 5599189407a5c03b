#pragma once
// A bubbling pool: bubbles rising over a disc one after another, a smoke puff and four smoke
// columns in one colour; and the poison's green pool with its sounds.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// `count` bubbles (none for a count of 0 or below), one every 0.02 s, the later ones further out;
// the puff and the columns are made whatever the count.
void SpawnBubbles(const D3DXVECTOR3& position, std::uint32_t colour, float scale, std::int32_t count);

// Sixty green bubbles with the poison's sounds.
void SpawnPoisonBubbles(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
