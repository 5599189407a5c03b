#pragma once
// Impacts built around one point. The cross impact is a violet flare: white rings, lines
// converging on the point, a ball burst, rings, a cloud of sparks and a bright streak drawn three
// times; its big form doubles the rings, sparks and streaks. The charge impact adds a white
// charge-up before a big one. The pulse train is a row of eight cold blue pulses, each a pair of
// rings, converging lines and sixteen slashes flung outwards. The element impact is a coloured
// ring pair round the large explosion in its element's colours. Nothing is kept.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// `vertical` stands the streak up instead of laying it across.
void SpawnCrossImpact(const D3DXVECTOR3& position, bool big, float size, bool vertical);
// Id 87: the small cross impact, size 7 for a size of 0.
void SpawnCrossImpact_87(const D3DXVECTOR3& position, float size);
// Ids 387 and 457: rings, white converging lines and two brown slash bursts, then the big cross
// impact; size 7 for a size of 0.
void SpawnChargeImpact(const D3DXVECTOR3& position, float size);
// One pulse, everything `delay` seconds late.
void SpawnBluePulse(const D3DXVECTOR3& position, float size, double delay);
// Ids 491 and 564: eight pulses 0.1 s apart; their sounds at once, 564's with an extra one.
void SpawnBluePulseTrain(const D3DXVECTOR3& position, float size, bool extraSound);
// The ring colour of variants 1, 4, 5 and 7 (the default set's for any other), then the
// explosion of that variant with its sounds and a full flash, everything `delay` seconds late.
void SpawnElementImpact(const D3DXVECTOR3& position, std::int32_t variant, float size, double delay);

} // namespace efEffect
