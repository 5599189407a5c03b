#include "effect/catalogue/skills/machine_gun.h"

#include "effect/catalogue/hits/skill_hit10.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr std::int32_t gun_group = 5;
constexpr double gun_flash_lifetime = 0.25;
constexpr int gun_spark_count = 5;

float gun_range(float lo, float hi)
{
    return lo + (hi - lo) * effect_unit();
}

// A flash that grows from nothing to the size along the fourth root while it pulses.
void spawn_gun_flash(const char* texture, const D3DXVECTOR3& position, float size)
{
    SBillboardDesc desc = quad_desc(position, 0, 0, 0xFFFF5032);
    desc.rotation = effect_unit() * effect_turn;
    CBillboard* flash = hand_over(texture, new CBillboard(desc, gun_flash_lifetime, gun_group));
    if (!flash)
        return;
    flash->sizeTween = {&TweenLerp2, &EaseQuarterRoot, {size, size}, {}};
    flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.65f};
    flash->depthTest = false;
}

void spawn_gun_glow(const D3DXVECTOR3& position, float size)
{
    CBillboard* glow = hand_over(
        "ball_02", new CBillboard(quad_desc(position, 3 * size, 3 * size, 0x46C85032), gun_flash_lifetime, gun_group));
    if (!glow)
        return;
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.05f, 0.7f};
    glow->depthTest = false;
}

} // namespace

CMachineGun::CMachineGun(const D3DXVECTOR3& position, float length, double duration, double startTime, float facing,
                         float height)
    : CCatalogueEffect(gun_group, registration::by_holder, startTime), duration(duration), facing(facing)
{
    SBillboardDesc desc = quad_desc(position, 0, height, 0xC8FFFFFF);
    desc.pivot = {-facing, 0};
    strip = make_hidden_rectangle(desc, duration, gun_group);
    strip->sizeTween = {&TweenLerp2, &EaseLinear, {length, height}, {}};
    fire_bullet(position, length, height);
    orvane::effect::play_sound("ef044");
}

void CMachineGun::fire_bullet(const D3DXVECTOR3& position, float length, float height) const
{
    CBillboard* bullet =
        hand_over("ball_03", new CBillboard(quad_desc(position, height, height / 4, 0xC8C86432), duration, gun_group));
    if (!bullet)
        return;
    bullet->positionTween = {&TweenLerp3, &EaseLinear, position + D3DXVECTOR3(facing * length, 0, 0), {}};
    bullet->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    bullet->depthTest = false;
}

bool CMachineGun::Update(double dt)
{
    const double step = paused_step(dt, updateMask);
    if (time >= duration)
        return false;
    strip->age += step;
    return strip->Update(step);
}

void CMachineGun::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    effect_screen_rect_t rect;
    strip->GetScreenRect(rect);
    auto& [left, top, right, bottom] = rect;
    const float inset = 0.2f * (bottom - top);
    top += inset;
    bottom -= inset;
    const float middle = (left + right) / 2;
    if (facing >= 0)
        right = middle;
    else
        left = middle;
    rects.push_back(rect);
}

CMachineGun* SpawnMachineGun(const SEffectRequest& request)
{
    const D3DXVECTOR3& position = request.position;
    const float s = request.scale;
    spawn_gun_flash("hit1", position, s);
    spawn_gun_flash("shine_00", position, s);
    for (int i = 0; i < gun_spark_count; ++i) {
        const double lifetime = gun_range(0.25f, 0.35f);
        SpawnScatterBall(position, 0xC85032, lifetime, s, gun_range(0.1f, 0.2f), false);
    }
    spawn_gun_glow(position, s);
    return new CMachineGun(position, request.param1.f, 0.25, request.startTime, request.direction.x, s / 4);
}

} // namespace efEffect
