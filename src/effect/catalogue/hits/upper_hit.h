#pragma once
// The upper hits: a ring, a fountain of thrown sparks and, every 0.05 s, a twinkle further along a
// trail that rises (or falls) from the blow, with a spray of spark balls for its first quarter
// second; the trail's phase runs to 1 and the hit ends with the twinkle that reaches it.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// A blow thrown up or down and to the side of the facing value (the request's direction).
class CUpperHitEx : public CCatalogueEffect {
public:
    // Group 16; registers itself, lays the ring, the smoke ring when rising and the sparks, and
    // plays its sounds. Variant 1 is orange, 0 purple.
    CUpperHitEx(const D3DXVECTOR3& position, float directionValue, float scale, bool rising, std::uint8_t variant);

    bool Update(double dt) override;

private:
    D3DXVECTOR3 position;
    float directionValue;
    float scale;
    std::int32_t counter = 0;
    bool rising;
    std::uint8_t variant;
};

// The big blow thrown straight up; its trail climbs three scales.
class CUpperHitEx2 : public CCatalogueEffect {
public:
    // Group 16; registers itself. Variant 1 is blue, 0 orange.
    CUpperHitEx2(const D3DXVECTOR3& position, float scale, std::uint8_t variant);

    bool Update(double dt) override;

private:
    D3DXVECTOR3 position;
    float scale;
    std::int32_t counter = 0;
    std::uint8_t variant;
};

} // namespace efEffect
