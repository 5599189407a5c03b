#pragma once
// Fire balls: a hidden head flies a path and decides how long the ball lives, a smoke trail flies
// the same path and a fire puff drops at the head every 0.025 s. The straight ball and the breath
// ball fly along a heading until the ground (y = 0), the rotating ball spirals out from its anchor
// in one turn. None registers itself (the holder of the pointer does) but the rain's fire ball, which
// flies in from a distance along a slant.
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/toolkit/tween.h"

#include <cstdint>
#include <vector>

namespace efEffect {

// Where a ball launched from `start` along the unit heading lands and how long it flies: 20 units
// a second, cut at the ground. A heading that does not reach the ground from the start (away from
// it, level, or no heading at all) flies its whole 20 units in 1 s; no heading stays at the start.
struct fire_ball_path_t {
    D3DXVECTOR3 end;
    double duration;
};
fire_ball_path_t ground_cut_path(const D3DXVECTOR3& start, const D3DXVECTOR3& heading);

// What the fire balls share: the head, its flight and the puffs it drops.
class CFireBallBase : public CCatalogueEffect {
public:
    // Ages the head; false once its flight is over.
    bool Update(double dt) override;
    // The head's rectangle, each edge 0.4 of the half extent inward.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

protected:
    // Starts and ends at the position, for a second, until `launch`.
    CFireBallBase(const D3DXVECTOR3& position, float scale, std::uint32_t colour, double startTime,
                  std::int32_t group = 5, registration who = registration::by_holder);

    // The head (of its own colour) and the trail on the path over the duration, and the start
    // sounds. The depth test is the trail's and the puffs'.
    void launch(const SVector3Tween& path, std::uint32_t headColour, bool depthTest);

    double duration = 1.0;
    D3DXVECTOR3 start;
    D3DXVECTOR3 end;
    float scale;
    std::uint32_t colour;
    owned_particle_t head;
    bool depthTested = false;
};

class CFireBall : public CFireBallBase {
public:
    // Flies from one unit nearer the camera than the position along (x, y).
    CFireBall(const D3DXVECTOR3& position, float directionX, float directionY, float scale, std::uint32_t colour,
              double startTime);
};

class CRotateFireBall : public CFireBallBase {
public:
    // One turn in the upright plane through the position, starting at the elevation of `turn`
    // turns and turning counter-clockwise for a turn of 0 or more, clockwise otherwise, while
    // it moves out to 5 x scale over 3 s.
    CRotateFireBall(const D3DXVECTOR3& position, float turn, float scale, double startTime);
};

class CFireBreath2 : public CFireBallBase {
public:
    // Flies down at `angle` half turns below the horizontal, to the right, or to the left for a
    // negative side.
    CFireBreath2(const D3DXVECTOR3& position, float side, float angle, float scale, std::uint32_t colour,
                 double startTime);
};

// One ball of the fire rain: lands one unit nearer the camera than the position after flying in
// from `distance` along (sin angle, cos angle) for the duration. Registers itself in group 16 and
// reports no rectangle (the rain stands for it).
class CSpFire : public CFireBallBase {
public:
    CSpFire(const D3DXVECTOR3& position, float size, float angle, float distance, double duration);

    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;
};

} // namespace efEffect
