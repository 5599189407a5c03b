#pragma once
// The light pillar the pillar skills raise over a point: a 40-unit beam hanging from the sky and
// turned to the camera, three glows on the ground and four vertical bolts round the beam.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace efEffect {

struct light_pillar_t {
    const char* beamTexture;
    // Beam width and glow growth per glow as factors of the size.
    float beamWidth;
    // The beam's texture edge times the size (a size of 0 takes the edge of size 1: the beam has
    // no width then anyway).
    float beamEdge;
    std::uint32_t glowColour;
    float glowGrowth;
    // The bolts' distance from the beam and their width, as factors of the size.
    float boltOffset;
    float boltWidth;
    // Null keeps the bolts' own texture.
    const char* boltTexture;
    double lifetime;
    double delay;
    bool depthTest;
};

void SpawnLightPillar(const D3DXVECTOR3& position, float size, const light_pillar_t& look);
// The pillar without its bolts: the beam and the glows (the bolt fields are not read).
void SpawnLightBeam(const D3DXVECTOR3& position, float size, const light_pillar_t& look);

} // namespace efEffect
