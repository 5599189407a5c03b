#pragma once
// The poison marker on a unit: a short cloud of smoke puffs around it, then rising bubbles; it
// runs its fixed 1.2 s from construction and nothing outside stops it early. The spawners pair it
// with its sounds, a ball burst or a smoke column.
#include "effect/catalogue/status/status_cloud.h"

namespace efEffect {

class CBatPoison : public CStatusCloud {
public:
    // Bubbles from 0.6 s.
    CBatPoison(const D3DXVECTOR3& position, float size, float heightFactor, std::uint32_t smokeColour,
               std::uint32_t bubbleColour, std::int32_t particleGroup);
};

// The green marker with its two sounds.
void SpawnPoisonMarker(const D3DXVECTOR3& position, float scale);
// The marker with a green ball burst.
void SpawnPoisonBurst(const D3DXVECTOR3& position, float scale);
// A larger marker and burst over a green smoke column already 0.4 s into its emission.
void SpawnPoisonCloud(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
