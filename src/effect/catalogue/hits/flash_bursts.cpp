#include "effect/catalogue/hits/flash_bursts.h"

#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/hits/camera_frame.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

// (cos b cos a, sin a, sin b cos a) for two fresh angles a, b.
D3DXVECTOR3 arc_direction()
{
    const float a = effect_unit() * effect_turn;
    const float b = effect_unit() * effect_turn;
    return {std::cos(b) * std::cos(a), std::sin(a), std::sin(b) * std::cos(a)};
}

} // namespace

void SpawnSparkArcs(const D3DXVECTOR3& position, float size, double delay, double lead)
{
    for (int i = 0; i < 30; ++i) {
        const double lifetime = 0.15 + 0.1 * effect_unit();
        const float jag = (0.1f + 0.1f * effect_unit()) * size;
        const float width = (0.04f + 0.04f * effect_unit()) * size;
        const D3DXVECTOR3 end = position + arc_direction() * (2.0f * size);
        const float bend = size / 3.0f - size / 12.0f * effect_unit();
        const D3DXVECTOR3 middle = (position + end) * 0.5f + arc_direction() * bend;
        CLightningRun* arc = SpawnLightningRun("thunder_04", position, middle, end, 0.5f, width, jag, 15, lifetime);
        if (!arc)
            continue;
        arc->depthTest = false;
        arc->time = delayed_start(0.3 * effect_unit_double() + std::max(0.0, delay - lead));
    }
}

void SpawnSlashSwirl(const D3DXVECTOR3& position, std::uint32_t colour, float size, float angle, float radius,
                     double delay)
{
    const D3DXVECTOR3 stroke = on_screen(angle);
    const float sense = stroke.y < 0 ? 1.0f : -1.0f;
    const D3DXMATRIX facing = EffectViewFacing();
    for (int i = 0; i < 40; ++i) {
        const float u = float(i) / 40.0f;
        const double start = delay + 0.5 * u;
        const float reach = u * radius;
        const float sweep = u * std::numbers::pi_v<float>;
        for (int j = 0; j < 4; ++j) {
            const float a = sense * sweep + float(j) * std::numbers::pi_v<float> / 2.0f;
            const D3DXVECTOR3 arm(std::sin(a), std::cos(a), 0.0f);
            D3DXVECTOR3 out;
            D3DXVec3TransformNormal(&out, &arm, &facing);
            if (CBillboard* puff =
                    SpawnSmokeBillboard(position + out * reach, colour, 0.3, 0.3f * size, false, 0.0, 5.0f, 5))
                puff->age = delayed_start(start);
        }
    }
}

void SpawnIceShards(const D3DXVECTOR3& position, float size, double delay)
{
    for (int i = 0; i < 12; ++i) {
        const float shard = (0.15f + 0.15f * effect_unit()) * size;
        const double lifetime = 0.4 + 0.1 * effect_unit_double();
        SBillboardDesc desc = quad_desc(position, shard, shard, 0xC86464C8u);
        desc.rotation = effect_unit() * effect_turn;
        CBillboard* piece = hand_over("ice_01", new CBillboard(desc, lifetime, 5));
        if (!piece)
            continue;
        const float a = effect_unit() * effect_turn;
        const float reach = (1.4f + 0.7f * effect_unit()) * size;
        piece->positionTween = {&TweenLerp3, &EaseSqrt, position + D3DXVECTOR3(std::sin(a), std::cos(a), 0) * reach, {}};
        piece->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
        piece->depthTest = false;
        piece->age = delayed_start(0.2 * effect_unit_double() + delay);
    }
}

} // namespace efEffect
