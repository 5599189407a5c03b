#pragma once
// The spark fountain of the strikes: a "ball_02" spark laid on the ground near the blow, thrown
// up (or down) and out in a random direction and pulled back by its weight; group 5, depth test.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

struct thrown_spark_form_t {
    // Sparks start within this distance of the point.
    float reach;
    // The spark's scale: its size, its speeds and its fall.
    float scale;
    std::uint32_t rgb;
    // A sideways push along x added to the launch before it is scaled.
    float side = 0.0f;
    // +1 throws up, -1 down.
    float upward = 1.0f;
};

void ThrowSpark(const D3DXVECTOR3& position, const thrown_spark_form_t& form);

} // namespace efEffect
