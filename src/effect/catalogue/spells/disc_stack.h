#pragma once
// The glowing ball of the galaxy and energy balls: four discs at a centre, a dark one under three
// spinning "galaxy01" discs, growing to their sizes by the hold fraction of their lifetime and
// fading out from the fade fraction.
#include "platform/d3dx/d3dx_math.h"

#include <array>
#include <cstdint>

namespace efEffect {

struct disc_stack_t {
    D3DXVECTOR3 centre;
    float radius;
    float holdFraction;
    float fadeFraction;
    double lifetime;
    std::array<std::uint32_t, 4> colours;
    bool depthTest;
    // The discs' age when made (the galaxy ball's own time).
    double age = 0.0;
};

void SpawnDiscStack(const disc_stack_t& stack);

} // namespace efEffect
