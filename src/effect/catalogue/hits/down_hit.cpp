#include "effect/catalogue/hits/down_hit.h"

#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/hit_compositions.h"
#include "effect/catalogue/hits/thrown_sparks.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>
#include <cstdint>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int down_hit_sparks = 24;
constexpr double down_hit_streak_period = 0.01;
constexpr double down_hit_streaks_until = 0.25;
constexpr double down_hit_end = 0.5;
constexpr float down_hit_pi = 3.1415927f;
constexpr std::uint32_t down_hit_ring_flash = 0xDCC85032u;

// One impact of the rings: a hit-slash preset and a circle flash, `startTime` late.
void down_hit_impact(const D3DXVECTOR3& at, float size, double startTime)
{
    SpawnHitSlashPreset(at, size, 0.0f, startTime);
    SpawnCircleFlash(at, down_hit_ring_flash, size, 2, 1.0f, startTime);
}

} // namespace

CDownHitEx::CDownHitEx(const D3DXVECTOR3& position, float size)
    : CCatalogueEffect(16),
      position(position),
      size(size)
{
    const float s = size;
    SpawnCylinderModelEx(position, 13.0f * s, 0xA06464C8u, 0xC8C85032u, 1.0f, 0.9);
    // A flat explosion of fully transparent puffs: it shows nothing but keeps the draws in step.
    orvane::effect::catalogue().CExplode(position + D3DXVECTOR3(0.0f, 0.7f * s, 0.0f), 2.24f * s, false,
                                         0x00C85032u, -1, true, 1.0, 1.4f * s, 0.0f);
    for (int i = 0; i < down_hit_sparks; ++i)
        ThrowSpark(position, {s, 0.5f * s, 0xC86432u});
    play_sound("ef073");
    play_sound("ef060");
    play_sound("ef061");
    if (s >= streak_size) {
        play_sound("ef803");
        play_sound("ef078b");
    }
}

bool CDownHitEx::Update(double dt)
{
    if (size < streak_size)
        return false;
    if (time - dt < down_hit_streaks_until)
        for (std::uint32_t tick = ticks_in_frame(time, dt, down_hit_streak_period); tick > 0; --tick)
            raise_streak();
    return time < down_hit_end;
}

// A streak from the circle of one size round the point, flying steeply up and a little out.
void CDownHitEx::raise_streak() const
{
    const double lifetime = 0.4 + 0.1 * double(effect_unit());
    const float g = 1.6f * (0.9999999f * effect_unit() + 1.6f);
    const float c = effect_unit();
    const float height = (0.45f + 0.3f * c * c) * g * 0.7f * size;
    const float width = (0.09f * effect_unit() + 0.01f) * height;
    const std::uint32_t alpha = 160 + effect_word() % 80;
    const float distance = (3.0f * effect_unit() + 3.0f) * g;
    const float a = effect_unit() * effect_turn;
    D3DXVECTOR3 heading(std::cos(a), 5.0f * effect_unit() + 5.0f, std::sin(a));
    D3DXVec3Normalize(&heading, &heading);
    const D3DXVECTOR3 foot = position + D3DXVECTOR3(std::cos(a), 0.0f, std::sin(a)) * size;
    SpawnBallPrimitive(foot, height, width, alpha << 24 | 0xC84146u, heading, distance, lifetime);
}

CDownHitEx* SpawnDownHitRings(const D3DXVECTOR3& position, float size)
{
    const float s = size == 0.0f ? 6.0f : size;
    const float b = 0.7f * s;
    for (int k = 1; k <= 3; ++k) {
        const double startTime = 0.15 * k;
        const float radius = float(k) * s;
        const float offset = k == 2 ? down_hit_pi / 8.0f : 0.0f;
        for (int j = 0; j < 8; ++j) {
            const float theta = float(j) * down_hit_pi / 4.0f + offset;
            down_hit_impact(position + D3DXVECTOR3(radius * std::cos(theta), 0.0f, radius * std::sin(theta)), b,
                            startTime);
        }
    }
    down_hit_impact(position, s, 0.0);
    return new CDownHitEx(position, 0.5f * s);
}

} // namespace efEffect
