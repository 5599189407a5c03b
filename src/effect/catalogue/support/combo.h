#pragma once
// The burst at a unit's feet when a combination fires: a glowing ground ring, light streaks flying
// up and outward, four growing circles with collapsing tall walls and three wider rings with low
// walls, in two colours; it ends with its fourth pulse.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

class CCombo : public CCatalogueEffect {
public:
    // Colour A paints the ground ring, circles and tall walls, colour B the streaks, rings and low
    // walls; every particle and wall goes to the given draw group.
    CCombo(const D3DXVECTOR3& position, std::uint32_t colourA, std::uint32_t colourB, bool sound, std::int32_t group,
           float scale);

    bool Update(double dt) override;

private:
    void ground_ring() const;
    void streak() const;
    void pulse() const;
    void wave() const;

    D3DXVECTOR3 base;
    float scale;
    std::uint32_t colourA;
    std::uint32_t colourB;
    std::int32_t group;
    int pulses = 0;
    int waves = 0;
    bool sound;
    bool started = false;
};

} // namespace efEffect
