#pragma once
// A black hole: 0.01 s after it starts it puts a blue lightning ball and three growing rings on its
// anchor, then lasts as long as its hidden rectangle, which it reports.
#include "effect/catalogue/elements/growing_rectangle.h"

namespace efEffect {

class CBlackHole : public CGrowingRectangleEffect {
public:
    // Registered in group 5. The rectangle grows to `size` and lives `duration` seconds, as do the
    // ball and the rings from their start. A start time of 0.01 or more never makes them.
    CBlackHole(const D3DXVECTOR3& position, double startTime, float size, double duration);

    bool Update(double dt) override;

private:
    void SpawnBallAndRings() const;

    double duration;
    D3DXVECTOR3 position;
    float size;
    // The effect's time after the previous update: the ball comes in the update that takes it from
    // below 0.01 s to 0.01 s or more.
    double previousTime;
};

} // namespace efEffect
