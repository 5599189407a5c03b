#pragma once
// Rising glows and the aura particle sets built from them, which the presentation's auras call
// several times a second around a unit: every glow drifts out level, brakes, rises and turns to
// its target colour while it fades. Nothing is kept after a call.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

void SpawnGlowRise(const D3DXVECTOR3& position, float halfSize, std::uint32_t colour, std::uint32_t targetColour,
                   std::int32_t group, double lifetime);

// Ten points on a circle of the radius around the position (the smoke sets 0.6 above it), a glow
// or two at each.
void SpawnAuraRedParticle(const D3DXVECTOR3& position, float radius, float halfSize);
void SpawnAuraSmokeParticle(const D3DXVECTOR3& position, float radius, float halfSize);
void SpawnAuraWateryParticle(const D3DXVECTOR3& position, float radius, float halfSize);
void SpawnAuraBlueSmokeParticle(const D3DXVECTOR3& position, float radius, float halfSize);
// Kinds 0 to 6 pick the colour; any other kind has none and makes nothing.
void SpawnAuraPulseParticles(const D3DXVECTOR3& position, float radius, float halfSize, std::int32_t kind);

} // namespace efEffect
