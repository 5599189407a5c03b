#pragma once
// A downward strike: a wide ground ring, a fountain of thrown sparks and, for blows of size 2.5 or
// more, a spray of ball streaks for a quarter of a second; and the three rings of small impacts
// that go off around it one after another.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "platform/d3dx/d3dx_math.h"

namespace efEffect {

class CDownHitEx : public CCatalogueEffect {
public:
    CDownHitEx(const D3DXVECTOR3& position, float size);

    // Below the streak size it ends in its first update; otherwise it lives half a second.
    bool Update(double dt) override;

    static constexpr float streak_size = 2.5f;

private:
    void raise_streak() const;

    D3DXVECTOR3 position;
    float size;
};

// A size of 0 means 6. The centre goes off at once, the rings of eight impacts at 0.15, 0.3 and
// 0.45 s, the middle ring turned by half a step. Answers the new down hit of half the size.
CDownHitEx* SpawnDownHitRings(const D3DXVECTOR3& position, float size);

} // namespace efEffect
