#include "effect/catalogue/spells/bomb_parts.h"

#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t bomb_group = 5;
constexpr float bomb_ring_turn = 0.2199115f;
constexpr float bomb_ring_lift = 0.1f;
constexpr float bomb_mote_spread = 5.0f;
const D3DXVECTOR3 bomb_up(0, 1, 0);

} // namespace

float EaseRampFifthToHalf(double x)
{
    if (x < 0.2)
        return 0.0f;
    return x < 0.5 ? float((x - 0.2) / 0.3) : 1.0f;
}

float EaseSqrtFifthHold(double x)
{
    return x < 0.2 ? float(std::sqrt(std::max(x, 0.0) / 0.2)) : 1.0f;
}

CPrimitive* SpawnBombRing(const D3DXVECTOR3& at, float size, std::uint32_t colour, double lifetime,
                          const D3DXVECTOR4& colourTarget)
{
    const D3DXVECTOR3 lying(at.x, at.y + bomb_ring_lift, at.z);
    CPrimitive* ring =
        hand_over("s_ring0", new CPrimitive(quad_desc(lying, size, size, colour), bomb_group, false, bomb_up, lifetime));
    if (!ring)
        return nullptr;
    ring->colorTween = {&TweenLerp4, &EaseRampFifthToHalf, colourTarget, {}};
    ring->rotationTween = {&TweenLerp, &EaseLinear, bomb_ring_turn, 0.0f};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.9f};
    return ring;
}

void SpawnBombFlashRing(const D3DXVECTOR3& centre, float size, std::uint32_t colour)
{
    const D3DXVECTOR3 lying(centre.x, centre.y + bomb_ring_lift, centre.z);
    CPrimitive* ring =
        hand_over("s_ring0", new CPrimitive(quad_desc(lying, size, size, colour), bomb_group, false, bomb_up, 0.7));
    if (!ring)
        return;
    ring->sizeTween = {&TweenLerp2, &EaseSqrt, {1.8f * size, 1.8f * size}, {}};
    ring->rotationTween = {&TweenLerp, &EaseLinear, bomb_ring_turn, 0.0f};
    ring->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.5f};
}

void PlayBombBurstSounds()
{
    for (const char* sound : {"ef063", "ef064", "ef077"})
        orvane::effect::play_sound(sound);
}

CBillboard* SpawnBombFireParticle(const D3DXVECTOR3& position, std::uint32_t colour, float size, double lifetime,
                                  double startElapsed)
{
    return SpawnSmokeBillboardTextured("ball_02", position, colour, lifetime, size, false, startElapsed,
                                       bomb_mote_spread, bomb_group);
}

} // namespace efEffect
