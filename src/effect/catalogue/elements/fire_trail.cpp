#include "effect/catalogue/elements/fire_trail.h"

#include "effect/catalogue/elements/fire_puff.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr std::int32_t fire_trail_group = 5;
constexpr double fire_trail_after_image_interval = 0.033;
constexpr double fire_trail_after_image_lifetime = 0.3;
constexpr double fire_trail_puff_lifetime = 0.4;

} // namespace

owned_particle_t make_fire_head(const SBillboardDesc& desc, double lifetime, const SVector3Tween& path)
{
    owned_particle_t head = make_hidden_rectangle(desc, lifetime, fire_trail_group);
    head->positionTween = path;
    return head;
}

CBBAfter* spawn_smoke_trail(const SBillboardDesc& desc, double lifetime, const SVector3Tween& path, bool depthTest)
{
    CBBAfter* trail = hand_over("smoke", new CBBAfter(desc, fire_trail_group, lifetime));
    if (!trail)
        return nullptr;
    trail->positionTween = path;
    trail->sizeTween = {&TweenLerp2, &EaseLinear, {0.0f, 0.0f}, {}};
    trail->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 1.0f};
    trail->afterImageInterval = fire_trail_after_image_interval;
    trail->afterImageLifetime = fire_trail_after_image_lifetime;
    trail->depthTest = depthTest;
    return trail;
}

void drop_fire_puffs(const D3DXVECTOR3& at, std::uint32_t colour, float scale, std::uint32_t count, bool depthTest)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        const float size = scale * orvane::random_range(orvane::effect_random(), 0.7f, 0.8f);
        if (CBillboard* puff = SpawnFirePuff(at, colour, size, nullptr, fire_trail_puff_lifetime))
            puff->depthTest = depthTest;
    }
}

} // namespace efEffect
