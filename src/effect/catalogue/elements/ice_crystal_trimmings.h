#pragma once
// What stands around the ice crystals of the ice wall, the crystal bursts and the falling crystals:
// white swirls at a crystal's foot, glows up its height and a heal cross.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

// Two swirl pairs at `foot`, each of its own lifetime and of a size about `size`, waiting `delay`
// seconds.
void SpawnIceCrystalSwirls(const D3DXVECTOR3& foot, std::uint32_t colour, float size, double delay);

struct ice_trimmings_t {
    D3DXVECTOR3 foot;
    // The crystal's girth and full height, and the glows' lifetime.
    float width;
    float height;
    double lifetime;
    // Scales the heal cross.
    float sparkleSize;
    double delay;
    // Draw the heal cross's lifetime before its height (otherwise after it).
    bool crossLifetimeFirst;
};

// A wide glow at the foot, two glows at random heights and a heal cross at a random height.
void SpawnIceCrystalTrimmings(const ice_trimmings_t& trimmings);

} // namespace efEffect
