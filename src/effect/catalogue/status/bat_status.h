#pragma once
// The status cloud a unit shows when it falls under a condition: a coloured smoke ring, three
// rising ball trails and a cloud that rains coloured puffs onto the unit until 0.7 s, then lets
// bubbles rise until 1.2 s. The colour pair tells the conditions apart.
#include "effect/catalogue/status/status_cloud.h"

#include <cstdint>

namespace efEffect {

class CBatStatus : public CStatusCloud {
public:
    // With its two sounds; the smoke colour reaches the puffs whole, alpha included.
    CBatStatus(const D3DXVECTOR3& position, std::uint32_t smokeColour, std::uint32_t bubbleColour,
               std::int32_t bubbleGroup);
};

// A smoke ring `lift` up (none for no lift) widening to the scale, then the cloud.
void SpawnBatStatus(const D3DXVECTOR3& position, std::uint32_t smokeColour, float lift, float scale,
                    std::uint32_t bubbleColour, std::int32_t bubbleGroup);
// Three ball trails in the bubble colour 0.3 s apart, then `SpawnBatStatus`.
void SpawnBatStatusTrail(const D3DXVECTOR3& position, std::uint32_t smokeColour, float lift, float scale,
                         std::uint32_t bubbleColour, std::int32_t bubbleGroup);
// Every condition at once: dark and white trails, the five coloured clouds with their rings and
// a last dark ring.
void SpawnBatStatusAll(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
