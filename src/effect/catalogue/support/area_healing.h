#pragma once
// The area healing: small blinking crosses rise over a disc around the unit for 7/15 s, then a
// big heal cross (when sized) and six ticks of heal crosses on a ring around its middle. Unlike
// the spiral it lays no fountain, and an intensity of 0 only hides the crosses made afterwards.
#include "effect/catalogue/support/healing.h"

namespace efEffect {

class CAreaHealing : public CHealing {
public:
    // The radius is the disc's; the crosses grow with it beyond 3 as the spiral's do.
    CAreaHealing(const D3DXVECTOR3& position, float sizeFactor, float bigCrossSize, float radius, float height);

    bool Update(double dt) override;

private:
    void rise() const;
    // The heal crosses of this frame's afterglow ticks; false once the last one is made.
    bool ring_glow(double dt);
};

// Id 23: size factor 1, big cross 1.2 times the scale over a disc of the scale's radius.
void SpawnAreaHealing_23(const D3DXVECTOR3& position, float scale, float height);

} // namespace efEffect
