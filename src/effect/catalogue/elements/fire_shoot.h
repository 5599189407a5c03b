#pragma once
// The fire shot: a fan of eight fire puffs at the muzzle, then a fire ball flying sideways or down,
// straight or on an arc that lands on the ground, trailing smoke and puffs as the fire balls do.
#include "core/effect_request.h"
#include "effect/catalogue/elements/fire_ball.h"

#include <cstdint>
#include <vector>

namespace efEffect {

class CFireShoot : public CFireBallBase {
public:
    // Direction 1 shoots to the right, 0 straight down, -1 to the left, at `speed` (0 takes 20)
    // for the flight time (0 takes 1 s; a negative one ends the shot at once); a positive lift
    // raises the path into an arc of that height that lands on the ground. Not registered.
    CFireShoot(const D3DXVECTOR3& position, float direction, float speed, float flightTime, float lift, float scale,
               std::uint32_t colour, double startTime);

    // Ends when the flight time has passed.
    bool Update(double dt) override;
    // Nothing once the flight time has passed.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;
};

// The muzzle fan and the shot at the request's position, scale and direction, its first value the
// speed and its second the flight time; the high shot flies a tenth of that time on an arc raised
// by the second value and lands.
CFireShoot* SpawnFireShoot(const SEffectRequest& request, std::uint32_t colour, bool high);

// An orange shine flash at the muzzle, then the red shot, straight.
CFireShoot* SpawnFireShootFlash(const SEffectRequest& request);

} // namespace efEffect
