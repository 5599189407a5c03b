#pragma once
// Talisman attacks: a talisman that flies up to a hover point, crackles on the way and while it
// spins there, then calls a thunderbolt down onto the ground below it; and one talisman thrown
// straight at the target.
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/projectiles/talisman.h"

namespace efEffect {

class CMorvekGourai : public CTalisman {
public:
    // Flies for the rise time, hovers for the hover time; lies flat, turned by the rotation.
    CMorvekGourai(const D3DXVECTOR3& start, const D3DXVECTOR3& hoverPoint, float rotation, double riseTime,
                  double hoverTime, float size);

    // The strike in the update that first reaches the hover point (also when it ends the effect).
    bool Update(double dt) override;

    // Where the talisman is at the share u of the whole time.
    D3DXVECTOR3 path_point(double u) const;

private:
    void crackle(double t, double dt, double u) const;
    void strike() const;

    double totalTime;
    double riseTime;
    float riseFraction;
    D3DXVECTOR3 start;
    D3DXVECTOR3 hoverPoint;
    float size;
    float rotation;
    one_shots_t struck;
};

class CMorvekAttack : public CTalisman {
public:
    CMorvekAttack(const D3DXVECTOR3& start, const D3DXVECTOR3& end, float rotation, double flightTime, float size);

    bool Update(double dt) override;

private:
    double flightTime;
    D3DXVECTOR3 start;
    D3DXVECTOR3 end;
};

} // namespace efEffect
