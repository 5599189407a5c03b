#pragma once
// The knife whirl: a gust of wind circling the caster once, and 0.15 s later a burst of rings,
// balls, slashes and sparks 0.8 sizes ahead along the facing.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

// The delayed burst: waits 0.15 s, lays it all in its first update and ends there. Group 16;
// registers itself.
class CKnifeSkill04 : public CCatalogueEffect {
public:
    CKnifeSkill04(const D3DXVECTOR3& centre, float scale);

    bool Update(double dt) override;

private:
    D3DXVECTOR3 centre;
    float scale;
};

// The whirl at the position, turned by the facing angle (radians), with its sound and the burst.
void SpawnKnifeSkill04(const D3DXVECTOR3& position, float scale, float angle);

} // namespace efEffect
