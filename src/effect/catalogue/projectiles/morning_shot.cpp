#include "effect/catalogue/projectiles/morning_shot.h"

#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/eased_spawns.h"

namespace efEffect {
namespace {

constexpr float pan_drop = 40.0f;
constexpr double pan_fall_time = 0.5;
constexpr double second_burst_after = 0.12;
constexpr std::uint32_t burst_colour = 0xF0C83232;

} // namespace

CMorningShot::CMorningShot(const D3DXVECTOR3& position, float scale)
    : CCatalogueEffect(16), position(position), scale(scale)
{
    const D3DXVECTOR3 above = position + D3DXVECTOR3(0.0f, pan_drop, 0.0f);
    auto* pan = hand_over("frypan", new CBillboard(quad_desc(above, scale, scale, 0xFFFFFFFF), pan_fall_time, 0));
    if (pan)
        pan->positionTween = {&TweenLerp3, &EaseLinear, position, {}};
}

bool CMorningShot::Update(double)
{
    const float size = 5.0f * scale;
    if (moments.due(1, time, burstTime)) {
        for (int i = 0; i < 3; ++i)
            if (CBillboard* ring = SpawnBillboardEaseSqrt("circle_11", 0.4, position, 2.2f * size, 0x50644BC8, 5))
                ring->age = delayed_start(0.05 * i);
        for (const double delay : {0.0, 0.08})
            if (CBillboard* flash = SpawnBillboardEaseSqrt("circle_04", 0.4, position, 2.6f * size, 0x50FFFFFF, 5))
                flash->age = delayed_start(delay);
        burst(size);
        for (const char* sound : {"sb005", "sb001", "sb000", "sb006", "ef909", "ef044", "ef703"})
            orvane::effect::play_sound(sound);
    }
    if (moments.due(2, time, burstTime + second_burst_after)) {
        burst(size);
        return false;
    }
    return true;
}

void CMorningShot::burst(float size) const
{
    SpawnBallBurstSized(position, 0xC8C86432, size);
    SpawnCircleFlash(position, burst_colour, size, 2, 1.4f, 0.0);
    SpawnHitSlash(position, burst_colour, 1.2f * size, 12, 1.0f, 0.8, 0.0);
}

} // namespace efEffect
