#pragma once
// Talismans turned to the viewer: six that spin out to a ring round the target and mark their
// spots with a glow, smoke and the failed-item cloud; and three pink ones that fly out while
// eighty bursts of hearts trace two circles round the caster.
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/projectiles/talisman.h"

namespace efEffect {

class CMorvekHold : public CTalisman {
public:
    // Flies to the spot in the flight time (three turns on the way), then holds it.
    CMorvekHold(const D3DXVECTOR3& start, const D3DXVECTOR3& spot, float rotation, double flightTime,
                double holdTime, float size);

    bool Update(double dt) override;

private:
    void mark_spot() const;

    double flightTime;
    double holdTime;
    D3DXVECTOR3 start;
    D3DXVECTOR3 spot;
    float size;
    float rotation;
    one_shots_t arrived;
};

class CMorvekSexy : public CTalisman {
public:
    // A pink talisman of height 1 flying from the start to the end in 0.3 s, turning three times.
    CMorvekSexy(const D3DXVECTOR3& start, const D3DXVECTOR3& end);

    bool Update(double dt) override;

private:
    D3DXVECTOR3 start;
    D3DXVECTOR3 end;
};

// Three pink talismans and eighty heart bursts on two circles of the scale's radius round the
// caster, from 0.3 s every 0.02 s.
void SpawnMorvekSexy(const D3DXVECTOR3& caster, float scale);

} // namespace efEffect
