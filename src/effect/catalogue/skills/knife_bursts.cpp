#include "effect/catalogue/skills/knife_bursts.h"

#include "effect/catalogue/hits/ball_bursts.h"
#include "effect/catalogue/hits/drift_sparks.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/skills/knife_skill.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"

#include <initializer_list>

namespace efEffect {
namespace {

using orvane::effect::play_sound;
using orvane::effect::spawn_late_billboard;

constexpr float knife_pi = 3.14159265f;
constexpr int knife_sparks = 32;
constexpr std::uint32_t knife_blue = 0xC86464C8u;

void play_knife_sounds(std::initializer_list<const char*> sounds)
{
    for (const char* sound : sounds)
        play_sound(sound);
}

// The knife burst's ball burst, rings, slashes and sparks, all `delay` seconds late.
void knife_burst_pieces(const D3DXVECTOR3& position, std::uint32_t sparkColour, std::uint32_t slashColour, float size,
                        double delay)
{
    const float s = size;
    SpawnBallBurst(position, 0xC8C86432u, s, delay);
    for (int i = 0; i < 3; ++i)
        spawn_late_billboard("circle_30", 0.3, position, 1.6f * s, 0x64C86496u, 5, 0.05 * i + delay);
    SpawnHitSlash(position, slashColour, 1.4f * s, 24, 1.0f, 1.2, delay);
    SpawnDriftSparks(position, sparkColour, s, knife_sparks, delay);
}

// Violet rings and grey discs in `waves` waves 0.05 s apart, then `flashes` white flashes 0.08 s
// apart, all `ring` sizes (the flashes `flash` sizes) wide.
void knife_waves(const D3DXVECTOR3& position, int waves, float ring, int flashes, float flash, bool withDiscs,
                 double delay)
{
    for (int i = 0; i < waves; ++i) {
        spawn_late_billboard("circle_11", 0.4, position, ring, 0x50644BC8u, 5, 0.05 * i + delay);
        if (withDiscs)
            spawn_late_billboard("circle_02", 0.4, position, ring, 0x80808080u, 6, 0.05 * i + delay);
    }
    for (int i = 0; i < flashes; ++i)
        spawn_late_billboard("circle_04", 0.4, position, flash, 0x50FFFFFFu, 5, 0.08 * i + delay);
}

// A stroke angle in degrees to the flash's rotation: a negative angle turned once round, a
// negative facing mirroring it.
float stroke_rotation(float degrees, float facing)
{
    float theta = degrees < 0.0f ? degrees + 360.0f : degrees;
    if (facing < 0.0f)
        theta = 360.0f - theta;
    return theta * knife_pi / 180.0f;
}

// The violet rings and white flashes of 65 and their sounds.
void knife_65_waves(const D3DXVECTOR3& position, float size)
{
    knife_waves(position, 3, 2.2f * size, 2, 2.6f * size, false, 0.0);
    play_knife_sounds({"ef909", "ef933", "ef044", "ef703"});
}

} // namespace

void SpawnKnifeHitFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size, double delay)
{
    CBillboard* flash = hand_over("hit1", new CBillboard(quad_desc(position, 0.0f, 0.0f, colour), 0.2, 5));
    if (!flash)
        return;
    flash->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(size, size), {}};
    flash->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    flash->depthTest = false;
    flash->age = delayed_start(delay);
}

void SpawnKnifeSkill_157(const D3DXVECTOR3& position, std::uint32_t colour, float size)
{
    const float s = 0.8f * size;
    for (int i = 0; i < 2; ++i)
        spawn_late_billboard("circle_11", 0.4, position, 2.0f * s, with_half_alpha(colour), 5, 0.05 * i);
    for (int j = 0; j < 2; ++j)
        SpawnKnifeHitFlash(position, with_four_fifths_alpha(colour), 2.0f * s, 0.05 * j);
    SpawnHitRing(position, 0xC8C86432u, 0.1f, s, 1.0, 0.0);
    new CKnifeSkill(position, with_three_fifths_alpha(colour), -0.1f, 1.0f, 7.5f * s);
    play_knife_sounds({"ef908", "sb020"});
}

void SpawnKnifeSkill_203(const D3DXVECTOR3& position, float size)
{
    SpawnKnifeSkill_157(position, knife_blue, size);
}

void SpawnKnifeBurst(const D3DXVECTOR3& position, std::uint32_t colour, float size, float width, float rotation)
{
    knife_burst_pieces(position, colour, with_half_alpha(colour), size, 0.0);
    new CKnifeSkill(position, with_three_fifths_alpha(colour), rotation, 1.0f, width);
}

void SpawnKnifeSpray_641(const D3DXVECTOR3& position, float size, double delay)
{
    knife_burst_pieces(position, knife_blue, 0x646464C8u, size, delay);
}

void SpawnKnifeBurst_65(const D3DXVECTOR3& position, std::uint32_t colour, float size, float rotation)
{
    knife_65_waves(position, size);
    SpawnKnifeBurst(position, colour, size, 7.5f * size, rotation);
}

void SpawnKnifeSprayBurst(const D3DXVECTOR3& position, float size)
{
    knife_65_waves(position, size);
    SpawnKnifeSpray_641(position, size, 0.0);
}

void SpawnKnifeBurst_204(const D3DXVECTOR3& position, float size, float strokeDegrees, float facing)
{
    SpawnKnifeBurst_65(position, knife_blue, size, stroke_rotation(strokeDegrees, facing));
}

void SpawnKnifeBurst_707(const D3DXVECTOR3& position, float size, float strokeDegrees, float facing)
{
    SpawnKnifeBurst_65(position, 0xDCC85032u, size, stroke_rotation(strokeDegrees, facing));
}

void SpawnKnifeBurst_159(const D3DXVECTOR3& position, float size)
{
    const float s = size;
    knife_waves(position, 6, 2.2f * s, 4, 2.6f * s, true, 0.0);
    for (int i = 0; i < 2; ++i)
        SpawnKnifeBurst(position, 0xC8643296u, s, 7.5f * s, -knife_pi / 2.0f - 0.1f);
    play_knife_sounds({"sb006", "ef908", "ef909", "ef933", "ef044", "ef703"});
}

void SpawnBladeFlurry_710(const D3DXVECTOR3& position, float size)
{
    knife_waves(position, 6, 2.2f * size, 4, 2.6f * size, true, 0.0);
    const float m = 0.6f * size;
    for (int i = 0; i < 2; ++i) {
        SpawnBallBurstSized(position, 0xC8C86432u, m);
        SpawnCircleFlash(position, 0xF0C83232u, m, 2, 1.4f, 0.0);
        SpawnHitSlash(position, 0xF0C83232u, 1.2f * m, 12, 1.0f, 0.8, 0.0);
    }
    play_knife_sounds({"sb005", "sb001", "sb006", "ef933", "ef044", "ef703"});
}

} // namespace efEffect
