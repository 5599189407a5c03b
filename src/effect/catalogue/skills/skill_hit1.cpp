#include "effect/catalogue/skills/skill_hit1.h"

#include "effect/catalogue/hits/skill_hit10.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/effect_shapes.h"
#include "effect/toolkit/effect_view.h"

namespace efEffect {
namespace {

constexpr double hit1_ring_lifetime = 0.25;
constexpr float hit1_ring_turn = 0.1f * 3.14159265f;
constexpr float hit1_ray_step = 0.4f * 3.14159265f;
constexpr int hit1_ball_count = 10;
constexpr int hit1_ray_count = 5;
constexpr std::int32_t hit1_group = 5;

float hit1_range(float lo, float hi)
{
    return lo + (hi - lo) * effect_unit();
}

} // namespace

CSkillHit1::CSkillHit1(const D3DXVECTOR3& position, float scale)
    : CCatalogueEffect(16), position(position), size(7 * scale)
{
    if (scale >= 2.5f)
        SpawnCylinderModel(position, 30 * scale, 0xA06464C8, 0xC8C86432, 1.0f, 0.7);
}

bool CSkillHit1::Update(double /*dt*/)
{
    if (!spawn_ring(-hit1_ring_turn) || !spawn_ring(hit1_ring_turn))
        return false;
    spawn_flash();
    for (int i = 0; i < hit1_ball_count; ++i) {
        const double lifetime = hit1_range(0.4f, 0.5f);
        SpawnScatterBall(position, sparkColour, lifetime, size, hit1_range(0.3f, 0.5f), false);
    }
    spawn_rays();
    return false;
}

// A ring lying across the line of sight (when the view has one), seen through the scene.
bool CSkillHit1::spawn_ring(float turnSpeed) const
{
    const float turn = effect_unit() * effect_turn;
    const SEffectModelDesc desc{position, {0.3f * size, 0, 0.3f * size}, turn, colour, colour, {0, 0, 5, 0.75f}};
    auto* ring = new CEffectModel(desc, hit1_group, hit1_ring_lifetime);
    if (!ring->model.CreateCylinder(16, 1.0f, 0.3f)) {
        delete ring;
        return false;
    }
    load_effect_texture(ring->texture, "effect06");
    ring->scaleTween = {&TweenLerp3, &EaseSqrt, {size, 0, size}, {}};
    ring->spinTween = {&TweenOffset, &EaseLinear, turnSpeed, 0.0f};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
    ring->start.bottomColour &= 0x00FFFFFFu;
    const D3DXVECTOR3& forward = GetEffectView().forward;
    if (D3DXVec3LengthSq(&forward) > 0.0f) {
        ring->axis = forward;
        ring->aimAxis = true;
    }
    ring->depthTest = false;
    return true;
}

void CSkillHit1::spawn_flash() const
{
    CBillboard* flash = hand_over("circle_18", new CBillboard(quad_desc(position, 0, 0, colour), 0.25, hit1_group));
    if (!flash)
        return;
    flash->sizeTween = {&TweenLerp2, &EaseQuarterRoot, {0.6f * size, 0.6f * size}, {}};
    flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.65f};
    flash->depthTest = false;
}

// Five rays 72 degrees apart, each stretching out from the centre along its own turn.
void CSkillHit1::spawn_rays() const
{
    const float base = effect_unit() * effect_turn;
    for (int j = 0; j < hit1_ray_count; ++j) {
        SBillboardDesc desc = quad_desc(position, 0.3f, 0, colour | 0xFF000000u);
        desc.pivot = {0, 0.8f};
        desc.rotation = base + hit1_ray_step * float(j);
        CBillboard* ray = hand_over("ball_05", new CBillboard(desc, 0.3, hit1_group));
        if (!ray)
            continue;
        ray->sizeTween = {&TweenLerp2, &EaseSquare, {0.3f, 1.1f * size}, {}};
        ray->pivotTween = {&TweenLerp2, &EaseSquare, {0, 1.2f}, {}};
        ray->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
        ray->depthTest = false;
    }
}

} // namespace efEffect
