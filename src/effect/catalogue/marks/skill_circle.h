#pragma once
// The skill-activation circle: thin streaks rising around the unit while four rings pulse outward
// along the ground, each with a wall that widens and collapses; it ends with the fourth ring, or
// at once when a holder asks (SetActive with 0).
#include "effect/catalogue/marks/ground_mark.h"

#include <cstdint>

namespace efEffect {

class CSkill : public CGroundMark {
public:
    // The colour's RGB tints everything; the speed divides every period and lifetime (1 normal).
    CSkill(const D3DXVECTOR3& position, std::uint32_t colour, float size, float height, double speed);

    bool Update(double dt) override;

private:
    void raise_streak() const;
    void pulse_ring() const;

    float size;
    float height;
    std::int32_t rings = 0;
    std::uint32_t colour;
    double speed;
};

} // namespace efEffect
