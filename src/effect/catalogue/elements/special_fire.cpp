#include "effect/catalogue/elements/special_fire.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/catalogue/elements/explosion_sprites.h"
#include "effect/catalogue/elements/fire_ball.h"
#include "effect/catalogue/elements/stone_impact.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double special_fire_ball_period = 0.015;
constexpr double special_fire_balls_until = 1.6;
constexpr double special_fire_impact_period = 0.05;
constexpr double special_fire_impacts_from = 0.8;
constexpr double special_fire_impacts_until = 2.0;
constexpr double special_fire_closing_at = 2.0;
constexpr double special_fire_end = 3.2;
constexpr std::uint32_t special_fire_closing_bit = 1;
// The impacts fall around a point 9 units behind the target.
constexpr float special_fire_impact_depth = 9.0f;
// -0.15 of a half turn: from up and to the left.
constexpr float special_fire_view_angle = -0.47123894f;

} // namespace

CSpecialFire::CSpecialFire(const D3DXVECTOR3& position, float angle)
    : CCatalogueEffect(16),
      rectangle(make_hidden_rectangle(quad_desc(position, 100, 100, 0xFFFFFFFF), 1.0, 5)),
      target(position),
      angle(angle)
{
    assets.LoadTextures({"explo_16"});
    play_sound("ef147");
    play_sound("ef148");
}

bool CSpecialFire::Update(double dt)
{
    if (!rectangle)
        return false;
    // The rectangle's own end is not the attack's: it stays whatever its update answers.
    step_owned_particle(*rectangle, dt, updateMask);
    const double step = paused_step(dt, updateMask);
    const double t = time;
    if (t < special_fire_balls_until)
        for (std::uint32_t i = ticks_in_frame(t, step, special_fire_ball_period); i > 0; --i)
            rain_ball();
    if (t >= special_fire_impacts_from && t < special_fire_impacts_until)
        for (std::uint32_t i = ticks_in_frame(t, step, special_fire_impact_period); i > 0; --i)
            erupt();
    // Once, in the frame that reaches 2 s (a crossing test could miss it by a rounding).
    if (closing.due(special_fire_closing_bit, t, special_fire_closing_at))
        play_sound("ef077b");
    return t < special_fire_end;
}

void CSpecialFire::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    append_screen_rect(rects, rectangle.get(), rect_form::unchanged);
}

void CSpecialFire::rain_ball()
{
    const float x = orvane::random_range(orvane::effect_random(), -30.0f, 30.0f);
    new CSpFire(target + D3DXVECTOR3(x, 0, 0), 4.0f, angle, 30.0f, 0.8);
}

// An impact burst, sparks and chips in turn, and a pair of sprite explosions nearby.
void CSpecialFire::erupt()
{
    const double life = 0.5 + 0.2 * effect_unit_double();
    const float width = 30 * (0.2f + 0.2f * effect_unit());
    const float height = 30 * (0.4f + 0.4f * effect_unit());
    const float phi = effect_angle_below_turn();
    const float d = 30 * effect_unit();
    const D3DXVECTOR3 struck = target + D3DXVECTOR3(d * std::cos(phi), 0, d * std::sin(phi) + special_fire_impact_depth);
    SpawnStoneImpact(struck, std::int32_t(impacts % 2), life, width, height, false);

    const double spriteLife = 0.6 + 0.1 * effect_unit_double();
    const float psi = effect_angle_below_turn();
    const float d2 = 36 * std::sqrt(effect_unit());
    const D3DXVECTOR3 burst = target + D3DXVECTOR3(d2 * std::cos(psi), 0, d2 * std::sin(psi) + special_fire_impact_depth);
    const float half = 30 * (0.2f + 0.2f * effect_unit());
    SpawnExplosionSprites(burst, false, spriteLife, half, 0.0);

    ++impacts;
    play_sound((effect_word() & 1) == 0 ? "ef061" : "ef803");
}

CSpecialFire* SpawnSpecialFireAtView(const SEffectRequest& request)
{
    const D3DApp* app = D3D_GetApp();
    const D3DXVECTOR3 lookAt = app ? app->look_at : D3DXVECTOR3(0, 0, 0);
    return new CSpecialFire(D3DXVECTOR3(lookAt.x, lookAt.y - 6, request.position.z - 1), special_fire_view_angle);
}

} // namespace efEffect
