#include "effect/catalogue/hits/lance_spawners.h"

#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/hits/skill_hit_parts.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/easing.h"

#include <cmath>
#include <initializer_list>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr std::uint32_t blue_hit = 0xC86464C8;
constexpr std::uint32_t red_hit = 0xC8C83232;

// Where a lance starts and ends, relative to the point and along the direction.
struct lance_t {
    double lifetime;
    float startReach;
    D3DXVECTOR3 startScale;
    float endReach;
    D3DXVECTOR3 endScale;
    double startTime;
};

// A cone on the direction, pale and transparent at its wide ring and red at its point (the negative
// Y scale puts the point ahead of the ring); left out when its mesh cannot be made.
void spawn_lance(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, const lance_t& lance)
{
    const skill_band_t band{{position + direction * lance.startReach, lance.startScale, 0, 0xFFFF6446, 0xFFFF6446,
                             {0, 0, 3, 1}},
                            lance.lifetime, 1.2f, 0.0f, "effect06", 0xFFE6B4, 0xC83232, 0, 150, direction};
    CEffectModel* model = make_skill_band(band, 32);
    if (!model)
        return;
    model->positionTween = {&TweenLerp3, &EaseSqrt, position + direction * lance.endReach, {}};
    model->scaleTween = {&TweenLerp3, &EaseSqrt, lance.endScale, {}};
    model->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.7f};
    model->time = lance.startTime;
}

void play_sounds(std::initializer_list<const char*> sounds)
{
    for (const char* sound : sounds)
        play_sound(sound);
}

} // namespace

CRotateHit* SpawnRotateHitRed(const D3DXVECTOR3& position)
{
    play_sounds({"ef073", "ef810"});
    return new CRotateHit(position, red_hit, 0.3, 9);
}

void SpawnLanceThrust(const D3DXVECTOR3& position, const D3DXVECTOR3& direction, double delay)
{
    D3DXVECTOR3 along;
    D3DXVec3Normalize(&along, &direction);
    for (int i = 0; i < 2; ++i)
        spawn_lance(position, along,
                    {0.25, 7.5f, {4.5f, -7.5f, 4.5f}, 30.0f, {0, -30, 0}, delayed_start(0.1 * i + delay)});
    play_sound("ef044", delay);
}

CRotateHit* SpawnNovaSquare(const D3DXVECTOR3& position)
{
    constexpr float square[8][2] = {{5, 0}, {5, -5}, {0, -5}, {-5, -5}, {-5, 0}, {-5, 5}, {0, 5}, {5, 5}};
    for (int i = 0; i < 16; ++i) {
        const float* corner = square[i % 8];
        orvane::effect::catalogue().SpawnBallNova(position + D3DXVECTOR3(corner[0], 0, corner[1]), 3, 6, 0.3,
                                                  delayed_start(0.02 * i), false);
    }
    play_sounds({"ef060", "ef061", "ef073", "ef810"});
    return new CRotateHit(position, blue_hit, 0.3, 12);
}

CRotateHit* SpawnLanceBurst(const D3DXVECTOR3& position, float angle)
{
    play_sounds({"ef073", "ef810", "ef703"});
    const D3DXVECTOR3 along(std::sin(angle), 0, std::cos(angle));
    for (int i = 0; i < 4; ++i)
        spawn_lance(position, along, {0.3, 6.0f, {0, -24, 0}, 18.0f, {3.6f, -6, 3.6f}, delayed_start(0.08 * i)});
    play_sound("ef044");
    return new CRotateHit(position, red_hit, 0.3, 12);
}

} // namespace efEffect
