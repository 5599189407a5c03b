#include "effect/catalogue/elements/swirl_fountain.h"

#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr std::int32_t fountain_group = 5;
constexpr double swirl_period = 0.1;
constexpr int fountain_sparks = 20;

void fountain_spark(const D3DXVECTOR3& from, float size)
{
    const float z = 0.1f + 0.4f * effect_unit();
    const std::uint32_t alpha = 140 + effect_word() % 115;
    const double lifetime = 0.6 + 0.3 * effect_unit_double();
    CBillboard* spark = hand_over("ball_03", new CBillboard(quad_desc(from, z, z, alpha << 24 | 0x6464C8u), lifetime,
                                                            fountain_group));
    if (!spark)
        return;
    D3DXVECTOR3 d;
    RandomDirection(&d);
    const float m = 5.0f - 4.0f * effect_unit();
    const float q = (1.0f + effect_unit()) * size / 8.0f;
    const float lift = (15.0f + 15.0f * effect_unit()) * size / 8.0f;
    spark->positionTween = {&TweenBallistic, &EaseLinear, D3DXVECTOR3(m * q * d.x, lift + m * d.y, m * q * d.z),
                            D3DXVECTOR3(0.0f, -30.0f, 0.0f)};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
}

} // namespace

void SpawnSwirlFountain_280(const D3DXVECTOR3& position, float size, double duration)
{
    const std::uint32_t swirls = whole_periods(duration / swirl_period);
    for (std::uint32_t i = 0; i < swirls; ++i)
        if (CPrimitive* swirl = SpawnWindSwirl(position, 0xA06464C8, 0.8, 0.1f * size, 1.2f * size, fountain_group))
            swirl->age = delayed_start(swirl_period * i);
    for (int i = 0; i < fountain_sparks; ++i)
        fountain_spark(position, size);
    orvane::effect::play_sound("ef600");
}

} // namespace efEffect
