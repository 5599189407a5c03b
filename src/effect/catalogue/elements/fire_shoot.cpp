#include "effect/catalogue/elements/fire_shoot.h"

#include "effect/catalogue/elements/fire_puff.h"
#include "effect/catalogue/elements/fire_trail.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

constexpr float fire_shoot_default_speed = 20.0f;
constexpr float fire_shoot_default_flight = 1.0f;
constexpr std::uint32_t fire_shoot_red = 0xC8C85032;
constexpr float fire_shoot_pi = std::numbers::pi_v<float>;
constexpr double fire_shoot_puff_lifetime = 0.4;

// Eight puffs fanning out toward the side of the shot, four above its line and four below.
void fan_muzzle_puffs(const SEffectRequest& request, std::uint32_t colour)
{
    const float direction = request.direction.x;
    for (int k = 1; k <= 4; ++k) {
        const float phi = float(k) * fire_shoot_pi / 8.0f;
        for (const float side : {-1.0f, 1.0f}) {
            const float m = 2.0f + orvane::random_range(orvane::effect_random(), 0.0f, 1.0f);
            const D3DXVECTOR3 velocity((std::cos(phi) + 0.7f) * direction * m, side * std::sin(phi) * m, 0.0f);
            const float size = request.scale * orvane::random_range(orvane::effect_random(), 0.3f, 0.4f);
            if (CBillboard* puff = SpawnFirePuff(request.position, colour, size, &velocity, fire_shoot_puff_lifetime))
                puff->depthTest = false;
        }
    }
}

} // namespace

CFireShoot::CFireShoot(const D3DXVECTOR3& position, float direction, float speed, float flightTime, float lift,
                       float scale, std::uint32_t colour, double startTime)
    : CFireBallBase(one_unit_nearer(position), scale, colour, startTime)
{
    if (speed == 0.0f)
        speed = fire_shoot_default_speed;
    if (flightTime == 0.0f)
        flightTime = fire_shoot_default_flight;
    duration = flightTime;
    const float theta = (direction - 1.0f) * fire_shoot_pi / 2.0f;
    end.x += std::cos(theta) * speed * flightTime;
    end.y += std::sin(theta) * speed * flightTime;
    if (lift > 0.0f)
        end.y = 0.0f;
    launch({&TweenArc, &EaseLinear, end, D3DXVECTOR3(0.0f, lift, 0.0f)}, fire_shoot_red, true);
}

bool CFireShoot::Update(double dt)
{
    if (time >= duration)
        return false;
    return CFireBallBase::Update(dt);
}

void CFireShoot::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    if (duration > time)
        CFireBallBase::CollectScreenRects(rects);
}

CFireShoot* SpawnFireShoot(const SEffectRequest& request, std::uint32_t colour, bool high)
{
    fan_muzzle_puffs(request, colour);
    const float value2 = request.param2.f;
    return new CFireShoot(request.position, request.direction.x, request.param1.f, high ? value2 / 10.0f : value2,
                          high ? value2 : 0.0f, request.scale, colour, request.startTime);
}

CFireShoot* SpawnFireShootFlash(const SEffectRequest& request)
{
    SpawnShineFlash(request.position, 0xC86432, 2.0f * request.scale, 0xC83232, 0.5, 0.0);
    return SpawnFireShoot(request, fire_shoot_red, false);
}

} // namespace efEffect
