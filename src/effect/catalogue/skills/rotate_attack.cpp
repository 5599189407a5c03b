#include "effect/catalogue/skills/rotate_attack.h"

#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_assets.h"

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double rotate_ring_period = 0.1;
constexpr double rotate_hit_shortening = 0.3;
// Two turns a second.
constexpr float rotate_turn_rate = 4.0f * 3.14159265f;

} // namespace

CEffectModel* SpawnSpinBand(const D3DXVECTOR3& position, std::uint32_t colour, float width, float height, float turn,
                            double lifetime)
{
    const SEffectModelDesc desc{position, {width, height, width}, 0.0f, colour & 0x00FFFFFFu, colour, {0, 0, 3, 1}};
    auto* band = new CEffectModel(desc, 5, lifetime);
    if (!band->model.CreateCylinder(12, 1.0f, 0.1f))
        return band;
    load_effect_texture(band->texture, "effect09");
    band->scaleTween = {&TweenLerp3, &EaseLinear, D3DXVECTOR3(width, height, width), {}};
    band->spinTween = {&TweenLerp, &EaseLinear, turn, 0.0f};
    band->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    band->cull = false;
    return band;
}

CRotateAttack::CRotateAttack(const D3DXVECTOR3& position, std::uint32_t ringColour, std::uint32_t bandColour,
                             std::uint32_t hitColour, double duration, float size, float hitSize)
    : CCatalogueEffect(16), duration(duration), position(position), size(size), ringColour(ringColour)
{
    const float turn = rotate_turn_rate * float(duration);
    SpawnSpinBand(position, bandColour, size, 1.5f * size, turn, duration);
    SpawnSpinBand(position, bandColour, 1.5f * size, size, -turn, duration);
    new CRotateHit(position, hitColour, duration - rotate_hit_shortening, hitSize);
}

bool CRotateAttack::Update(double dt)
{
    for (std::uint32_t k = ticks_in_frame(time, dt, rotate_ring_period); k > 0; --k)
        SpawnHitRing(position, ringColour, size / 50.0f, 1.5f * size, 0.8, 0.0);
    return time < duration - rotate_hit_shortening;
}

void SpawnRotateAttack_182(const D3DXVECTOR3& position, float size)
{
    orvane::effect::spawn_ground_rings(position, 2.0f * size, 4.0f * size);
    new CRotateAttack(position, 0xC8C83232u, 0xC8C84132u, 0xC8C83232u, 1.3, size / 3.0f, size);
    for (const char* sound : {"ef060", "ef073", "ef704", "ef810"})
        play_sound(sound);
    play_sound("ef810", 0.3);
}

void SpawnRotateAttack_241(const D3DXVECTOR3& position, float size)
{
    SpawnRotateAttack_182(position, size);
    new CRotateAttack(position, 0xC8C83232u, 0xC8C84132u, 0xC8C83232u, 1.3, 0.7f * size, 1.5f * size);
    play_sound("ef810", 0.6);
    play_sound("ef933");
}

} // namespace efEffect
