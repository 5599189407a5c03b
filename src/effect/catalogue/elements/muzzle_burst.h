#pragma once
// The burst that keeps rippling round the muzzle of a beam: a ring opening fast and a flared
// cylinder flattening into a disc, both turned onto the beam's axis and gone in 0.3 s.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

struct muzzle_burst_t {
    D3DXVECTOR3 anchor;
    // The burst's width unit: the ring opens to 1.1 of it, the cylinder flattens to it.
    float width;
    // A unit axis.
    D3DXVECTOR3 axis;
    std::uint32_t ringColour;
    std::uint32_t tubeColour;
    // Whether the ring also turns about the axis towards the camera.
    bool ringFacesCamera;
    bool depthTest;
};

// The ring, then the cylinder (which draws its spin); a cylinder whose mesh cannot be made is
// left out.
void SpawnMuzzleBurst(const muzzle_burst_t& burst);

} // namespace efEffect
