#include "effect/catalogue/elements/debris_sprays.h"

#include "effect/catalogue/elements/wind_streaks.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/impact_bursts.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int spray_count = 30;
// The sheet is 4 x 4; the debris uses its second row.
constexpr float sheet_cell = 0.25f;

// The start of a spray piece or streak: the given delay plus up to 0.6 s.
double scattered_start(double delay)
{
    return delayed_start(delay + 0.6 * (1.0 - effect_unit_double()));
}

D3DXVECTOR3 on_ring(const D3DXVECTOR3& centre, float c, float n, float radius, float height = 0.0f)
{
    return centre + D3DXVECTOR3(c * radius, height, n * radius);
}

void spawn_debris_piece(const D3DXVECTOR3& p, float a, float b, float h, double lifetimeFactor, double delay)
{
    const double lifetime = (0.8 + 0.4 * effect_unit_double()) * lifetimeFactor;
    const float size = (0.8f + 0.4f * effect_unit()) * a;
    const float rotation = effect_turn * effect_unit();
    const float k = float(effect_nonnegative() % 4);
    const float theta = effect_turn * effect_unit();
    const float c = std::cos(theta);
    const float n = std::sin(theta);
    const float r0 = (0.9f + 0.2f * effect_unit()) * b / 2.0f;
    const D3DXVECTOR3 from = on_ring(p, c, n, r0, (1.4f + 0.2f * effect_unit()) * h);
    const D3DXVECTOR4 cell(sheet_cell * k, sheet_cell, sheet_cell * (k + 1.0f), 2.0f * sheet_cell);
    CBillboard* piece =
        hand_over("kyper0", new CBillboard(SBillboardDesc(from, size, size, rotation, 0xFFFFFFFF, cell), lifetime, 2));
    const float r1 = (0.8f + 0.4f * effect_unit()) * b;
    const float r2 = (1.3f + 0.4f * effect_unit()) * b;
    const float landing = (0.4f + 0.2f * effect_unit()) * h;
    const float spin = (2.0f * effect_unit() - 1.0f) * float(std::numbers::pi) / 3.0f;
    const double start = scattered_start(delay);
    if (!piece)
        return;
    piece->positionTween = {&ApplyBezier3, &EaseLinear, on_ring(p, c, n, r1), on_ring(p, c, n, r2, landing)};
    piece->rotationTween = {&TweenLerp, &EaseLinear, rotation + spin, 0.0f};
    piece->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    piece->age = start;
}

void spawn_rising_streak(const D3DXVECTOR3& p, float a, float b, double delay)
{
    const float length = (0.7f + 0.7f * effect_unit()) * a;
    const float radial = 0.9f + 0.1f * effect_unit();
    const float theta = effect_turn * effect_unit();
    const float rho = radial * b;
    const float c = std::cos(theta);
    const float n = std::sin(theta);
    const D3DXVECTOR3 from = on_ring(p, c, n, rho);
    const D3DXVECTOR3 to = on_ring(p, c, n, 1.25f * rho, (3.2f + 0.8f * effect_unit()) * b);
    const D3DXVECTOR3 flight = to - from;
    D3DXVECTOR3 axis;
    D3DXVec3Normalize(&axis, &flight);
    if (axis == D3DXVECTOR3())
        axis = D3DXVECTOR3(0.0f, 1.0f, 0.0f);
    CPrimitive* streak = hand_over(
        "ball_03", new CPrimitive(quad_desc(from, 0.3f * length, 4.0f * length, 0x7864FA14), 5, true, axis, 0.5));
    const double start = scattered_start(delay);
    if (!streak)
        return;
    streak->faceCamera = true;
    streak->positionTween = {&TweenLerp3, &EaseLinear, to, {}};
    streak->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.8f};
    streak->age = start;
}

struct shatter_point_t {
    float x, z;
};

// Four points a ring, the rings 0.1 s apart.
constexpr shatter_point_t shatter_rings[3][4] = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}},
    {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}},
    {{2, 0}, {-2, 0}, {0, 2}, {0, -2}},
};
constexpr float shatter_spacing = 5.0f;

} // namespace

void SpawnDebrisSpray(const D3DXVECTOR3& position, float size, float spread, float height, double lifetimeFactor,
                      double delay)
{
    for (int i = 0; i < spray_count; ++i)
        spawn_debris_piece(position, size, spread, height, lifetimeFactor, delay);
}

void SpawnRisingStreaks(const D3DXVECTOR3& position, float length, float spread, double delay)
{
    for (int i = 0; i < spray_count; ++i)
        spawn_rising_streak(position, length, spread, delay);
}

void SpawnGroundShatter(const D3DXVECTOR3& position, float scale)
{
    const float rotation = 5.0f * float(std::numbers::pi) / 4.0f;
    for (int k = 0; k < 3; ++k) {
        const double delay = 0.1 * k;
        for (const shatter_point_t& offset : shatter_rings[k]) {
            const D3DXVECTOR3 point = position + D3DXVECTOR3(offset.x, 0.0f, offset.z) * shatter_spacing;
            SpawnImpactBurst(point, 0xA0C85032, scale, rotation, 0xDCC85032, 1.2f, true, delay);
            SpawnBallPrimitives(point, 0x8CC86432, 0.15f, 1.1f * scale, 8, 0.6, delay);
            SpawnCircleFlash(point, 0xDCC85032, scale, 1, 1.0f, delay);
        }
    }
    for (const char* sound : {"ef044", "sb001", "sb022", "ef703"})
        play_sound(sound);
}

void SpawnWindBlast(const D3DXVECTOR3& position, float scale)
{
    for (int i = 0; i < 3; ++i) {
        const float layer = scale + 0.1f * float(i);
        SpawnDebrisSpray(position + D3DXVECTOR3(0.0f, 0.4f * scale * float(i), 0.0f), 0.6f, 1.3f * layer, layer, 0.6,
                         0.3 * i);
    }
    const float column = 1.1f * scale + 3.3f;
    for (int k = 0; k < 20; ++k) {
        const float size = (0.6f + 0.3f * effect_unit()) * scale;
        const D3DXVECTOR3 level = position + D3DXVECTOR3(0.0f, column * float(k) / 20.0f, 0.0f);
        for (int j = 0; j < 2; ++j)
            if (CPrimitive* ring = SpawnWindSwirl(level, 0x3CFFFFFF, 0.5, size, 4.0f * size, 5))
                ring->age = delayed_start(k / 20.0 + 0.3 * j);
    }
    SpawnWhirlwind(position, scale, column, 0.2);
    for (const char* sound : {"ef073", "ef810", "ef098", "ef703"})
        play_sound(sound, 0.2);
}

} // namespace efEffect
