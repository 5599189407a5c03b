#pragma once
// A patch of driving snow: every 0.01 s four thin white streaks slanting in two mirrored directions
// on the two sides of the anchor and one flake sweeping across it and back, optionally over a pale
// blue ring. With a hidden rectangle (the one the holder registers) it lives as long as the
// rectangle and reports it; without, it registers itself, never draws a layer and emits for its
// duration with the storm widest across its middle height.
#include "effect/catalogue/elements/growing_rectangle.h"

namespace efEffect {

class CBlizzard : public CGrowingRectangleEffect {
public:
    // registerSelf: group 16, registered here, no rectangle; otherwise group 5 with the rectangle
    // and left for the holder to register. The ring (unless noRing) and the rectangle grow to
    // ringSize and live `duration` seconds; the spread sizes every streak and flake.
    CBlizzard(const D3DXVECTOR3& position, bool registerSelf, bool noRing, double duration, double startTime,
              float ringSize, float spread);

    // Ends with the rectangle, or at its duration without one.
    bool Update(double dt) override;

private:
    // Odd streaks fall on the +x side a little higher, even ones on the -x side a little lower.
    void SpawnStreak(bool odd) const;
    void SpawnFlake() const;

    double duration;
    D3DXVECTOR3 position;
    float spread;
};

// Storms of several registering blizzards living 3 s, each at the position and the scale.
// Two ringed blizzards, the second 1.3 times as wide.
void SpawnBlizzard_668(const D3DXVECTOR3& position, float scale);
// Each of 668's blizzards joined by a larger ringed one.
void SpawnBlizzard_669(const D3DXVECTOR3& position, float scale);
// 669's four blizzards without rings, silent.
void SpawnBlizzard_685(const D3DXVECTOR3& position, float scale);

} // namespace efEffect
