#include "effect/catalogue/support/sparkle_burst.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/projectiles/flight_path.h"
#include "effect/catalogue/support/heal_cross.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int sparkle_count = 32;
constexpr float sparkle_diagonal = 0.7853982f;
constexpr double sparkle_sound_delay = 0.08;

void ring_flash(const D3DXVECTOR3& position, float size)
{
    CBillboard* ring = hand_over("circle_11", new CBillboard(quad_desc(position, 0.0f, 0.0f, 0x64FFFFFFu), 0.7, 5));
    if (!ring)
        return;
    ring->depthTest = false;
    ring->sizeTween = {&TweenLerp2, &EaseQuarterRoot, D3DXVECTOR2(size, size), {}};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.8f};
}

void sparkle(const D3DXVECTOR3& position, float size, const D3DXMATRIX& turn)
{
    const double lifetime = 0.7 + 0.4 * effect_unit_double();
    const float side = (0.04f + 0.04f * effect_unit()) * size;
    const float reach = (0.8f + 0.6f * effect_unit()) * size;
    CBBAfter* particle = hand_over("cross_00", new CBBAfter(quad_desc(position, side, side, 0x00FFFFFFu), 5, lifetime));
    if (!particle)
        return;
    particle->afterImageInterval = 0.1;
    particle->afterImageLifetime = lifetime / 3.0;
    D3DXVECTOR3 direction;
    RandomDirection(&direction);
    const D3DXVECTOR3 upper(reach * direction.x, std::fabs(reach * direction.y), reach * direction.z);
    D3DXVECTOR3 offset;
    D3DXVec3TransformNormal(&offset, &upper, &turn);
    particle->positionTween = {&TweenLerp3, &EaseSqrt, position + offset, {}};
    particle->alphaTween = {&TweenLerp, &EaseBlink, 0.7f + 0.2f * effect_unit(), 0.0f};
}

} // namespace

void SpawnSparkleBurst(const D3DXVECTOR3& position, float size)
{
    ring_flash(position, size);
    SpawnHealCross(position, 0xF0FFFFFFu, 1.25, 1.2f * size, sparkle_diagonal, 0.0);
    const D3DXMATRIX turn = up_turned_onto(-GetEffectView().forward);
    for (int i = 0; i < sparkle_count; ++i)
        sparkle(position, size, turn);
    play_sound("ef906");
    play_sound("se070", sparkle_sound_delay);
}

} // namespace efEffect
