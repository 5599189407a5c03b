#pragma once
// Skill hit 1, a one-frame burst: two flat rings turned to the viewer, a circle flash, a spray of
// ball sparks and a five-pointed star of rays; a large ring facing the camera from scale 2.5.
#include "effect/catalogue/pattern/catalogue_effect.h"

#include <cstdint>

namespace efEffect {

class CSkillHit1 : public CCatalogueEffect {
public:
    // Registered in group 16; its size is 7 times the scale.
    CSkillHit1(const D3DXVECTOR3& position, float scale);

    // Makes everything in its first update and ends; a ring whose mesh cannot be made ends it
    // before the rest.
    bool Update(double dt) override;

private:
    bool spawn_ring(float turnSpeed) const;
    void spawn_flash() const;
    void spawn_rays() const;

    D3DXVECTOR3 position;
    float size;
    std::uint32_t colour = 0xC8C83232;
    // Its alpha is the scatter balls' own.
    std::uint32_t sparkColour = 0x00C86432;
};

} // namespace efEffect
