#include "effect/catalogue/elements/black_hole.h"

#include "effect/lightning/thunder_ball.h"

namespace efEffect {
namespace {

constexpr double black_hole_ball_moment = 0.01;

} // namespace

CBlackHole::CBlackHole(const D3DXVECTOR3& position, double startTime, float size, double duration)
    : CGrowingRectangleEffect(5, registration::self, startTime),
      duration(duration),
      position(position),
      size(size),
      previousTime(startTime)
{
    grow_rectangle(position, size, duration);
}

bool CBlackHole::Update(double dt)
{
    if (!rectangle)
        return false;
    // The previous update's own time rather than t - dt, which one rounding can put on the other
    // side of the moment (the ball then twice or never).
    if (previousTime < black_hole_ball_moment && time >= black_hole_ball_moment)
        SpawnBallAndRings();
    previousTime = time;
    return age_rectangle(dt);
}

void CBlackHole::SpawnBallAndRings() const
{
    SpawnThunderBall(position, 1.1f * size, size / 15.0f, true, duration);
    SpawnGrowingRing("circle_19", position, 0xB4643296u, 1.4f * size, duration, 5);
    for (int i = 0; i < 2; ++i)
        SpawnGrowingRing("circle_02", position, 0xFFFFFFFFu, size, duration, 6);
}

} // namespace efEffect
