#pragma once
// The one-shot marks of an enchantment and of a charge: a star flash (cross, two crossed shines,
// a glow and a late ring) and a charge of shrinking circles with converging rays.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Full size by 15 % of the life, held, then shrinking to nothing over the last 40 %.
float EaseEnchantEnvelope(double t);

void SpawnEnchantFlash(const D3DXVECTOR3& position, std::uint32_t colour, float scale);

// The variant picks the colour (1-6); any other variant charges in white.
void SpawnChargeConcentrate(const D3DXVECTOR3& position, std::int32_t variant);

} // namespace efEffect
