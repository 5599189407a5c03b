#pragma once
// The shear hit: a one-frame slash mark of three overlaid "recite_0" pictures and a spark
// scatter, and the three shear spawners that lay rings, explosions, sparks, hit rings, rays and
// ground circles around it.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CShearHit : public CCatalogueEffect {
public:
    // Registered in group 16; plays its five sounds at once.
    CShearHit(const D3DXVECTOR3& position, float scale);

    // Lays its pictures and sparks in its first update and ends.
    bool Update(double dt) override;

private:
    void lay_picture(std::int32_t group, double lifetime, std::uint32_t colour, const D3DXVECTOR4& uv,
                     float size) const;

    D3DXVECTOR3 position;
    float scale;
};

// A ring facing the camera, two explosions, white sparks, a hit ring and a shear hit of a fifth
// of the scale, the explosions orange (186) ...
void SpawnShearHit_186(const D3DXVECTOR3& position, float scale);
// ... or green, with a green hit ring (465).
void SpawnShearHit_465(const D3DXVECTOR3& position, float scale);
// A hit ring, a flash, slashes, rays converging, twenty explosion pairs, three explosions, ground
// circles and seven sounds; the big form (386) has a second set of rays and its flash, slashes
// and explosions 1.2 times as large.
void SpawnShearHit_187(const D3DXVECTOR3& position, bool big, float scale);

} // namespace efEffect
