#include "effect/catalogue/elements/fire_burst.h"

#include "effect/catalogue/elements/fire_trail.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace efEffect {
namespace {

constexpr std::int32_t fire_burst_group = 5;
constexpr double fire_burst_puff_period = 0.025;
constexpr int fire_burst_bolt_count = 8;
constexpr float fire_burst_bolt_length = 30.0f;
constexpr double fire_burst_bolt_lifetime = 1.5;
constexpr std::uint32_t fire_burst_ring_white = 0x8CFFFFFF;
constexpr float fire_burst_pi = std::numbers::pi_v<float>;
// Below this sine the first bolt counts as level (the mirrored level bolt's sine is not exactly 0
// in floats).
constexpr float fire_burst_level_sine = 1e-6f;

D3DXVECTOR3 fire_bolt_end(const D3DXVECTOR3& position, float angle, float length)
{
    return position + D3DXVECTOR3(std::cos(angle), std::sin(angle), 0.0f) * length;
}

} // namespace

owned_particle_t SpawnFireBolt(const D3DXVECTOR3& position, std::uint32_t colour, float angle, float length,
                               double lifetime, float halfSize)
{
    const SVector3Tween path{&TweenLerp3, &EaseLinear, fire_bolt_end(position, angle, length), {}};
    const SBillboardDesc desc = quad_desc(position, halfSize, halfSize, colour);
    spawn_smoke_trail(desc, lifetime, path, false);
    return make_fire_head(desc, lifetime, path);
}

float fire_burst_reach(float height, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    if (std::abs(s) < fire_burst_level_sine)
        return 0.0f;
    const float across = height * std::abs(c / s);
    const float down = height * s;
    return std::sqrt(across * across + down * down);
}

CFireBurst::CFireBurst(const D3DXVECTOR3& position, float scale, std::uint32_t colour, double startTime)
    : CCatalogueEffect(fire_burst_group, registration::by_holder, startTime),
      position(position),
      arrival(position),
      scale(scale),
      colour(colour)
{
}

void CFireBurst::aim(float angle, float length, double lifetime)
{
    arrival = fire_bolt_end(position, angle, length);
    head = SpawnFireBolt(position, colour, angle, length, lifetime, scale);
}

bool CFireBurst::Update(double dt)
{
    if (head) {
        // At the end of the path, not where the head was drawn last: a long frame would burst
        // the star short of it.
        if (!age_owned_particle(head, dt, updateMask))
            burst(arrival);
    } else {
        age_owned_particles(bolts, dt, updateMask);
        std::erase_if(bolts, [](const owned_particle_t& bolt) { return !bolt; });
        if (bolts.empty())
            return false;
    }
    drop_puffs(ticks_in_frame(time, dt, fire_burst_puff_period));
    return true;
}

void CFireBurst::burst(const D3DXVECTOR3& at)
{
    SpawnCylinderModel(at, 6.0f * scale, fire_burst_ring_white, colour, 1.0f, 0.7);
    const float offset = effect_nonnegative() % 2 == 0 ? fire_burst_pi / 8.0f : 0.0f;
    bolts.resize(fire_burst_bolt_count);
    for (int i = 0; i < fire_burst_bolt_count; ++i)
        bolts[std::size_t(i)] = SpawnFireBolt(at, colour, float(i) * fire_burst_pi / 4.0f + offset,
                                              fire_burst_bolt_length, fire_burst_bolt_lifetime, 0.3f * scale);
    for (const char* sound : {"ef060", "ef061", "ef064", "ef063"})
        orvane::effect::play_sound(sound);
}

void CFireBurst::drop_puffs(std::uint32_t ticks) const
{
    for (std::uint32_t tick = 0; tick < ticks; ++tick) {
        if (head) {
            drop_fire_puffs(head->current.position, colour, scale, 1, false);
            continue;
        }
        for (const owned_particle_t& bolt : bolts)
            drop_fire_puffs(bolt->current.position, colour, scale, 1, false);
    }
}

void CFireBurst::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    append_screen_rect(rects, head.get(), rect_form::central_sixty_percent);
    for (const owned_particle_t& bolt : bolts)
        append_screen_rect(rects, bolt.get(), rect_form::central_sixty_percent);
}

CFireBurst* SpawnFireBurst(const SEffectRequest& request, std::uint32_t colour)
{
    effect_value_scope<bool> overlay(EffectOverlay, request.param2.f != 0.0f);
    auto effect = std::make_unique<CFireBurst>(one_unit_nearer(request.position), request.scale, colour,
                                               request.startTime);
    float angle = -fire_burst_pi * request.param1.f;
    if (request.direction.x < 0.0f)
        angle = fire_burst_pi - angle;
    const float height = request.position.y;
    effect->aim(angle, fire_burst_reach(height, angle), std::abs(height / 18.0f));
    orvane::effect::play_sound("ef064");
    orvane::effect::play_sound("ef063");
    return effect.release();
}

} // namespace efEffect
