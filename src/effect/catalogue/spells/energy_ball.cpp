#include "effect/catalogue/spells/energy_ball.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/catalogue/spells/disc_stack.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

namespace efEffect {
namespace {

constexpr double spark_period = 0.02;
constexpr double stack_period = 0.25;

struct energy_colours_t {
    std::uint32_t spark;
    std::array<std::uint32_t, 4> discs;
};

const energy_colours_t& colours_of(std::int32_t variant)
{
    static const energy_colours_t plain{0xB432C832u, {0xC8000000u, 0xB464FA14u, 0xA0145014u, 0x8C32C832u}};
    static const energy_colours_t red{0xC6C85032u, {0xC8000000u, 0xB4C85032u, 0xA0C83232u, 0x8CC86432u}};
    static const energy_colours_t yellow{0xB4C86432u, {0xC8000000u, 0xB4FFD700u, 0xA03C3C14u, 0x8CC86432u}};
    static const energy_colours_t violet{0xC6C86496u, {0xC8000000u, 0xB4C86496u, 0xA028143Cu, 0x8C643296u}};
    static const energy_colours_t blue{0xB46464C8u, {0xC8000000u, 0xB487CDEBu, 0xA03232C8u, 0x8C6464C8u}};
    switch (variant) {
    case 1:
        return red;
    case 4:
        return yellow;
    case 5:
        return violet;
    case 7:
        return blue;
    default:
        return plain;
    }
}

} // namespace

CEnergyBall::CEnergyBall(const D3DXVECTOR3& position, float scale, std::int32_t variant)
    : CCatalogueEffect(5, registration::by_holder),
      position(position),
      scale(scale),
      variant(variant)
{
    updateMask = 1;
}

void CEnergyBall::SetPosition(const D3DXVECTOR3& to)
{
    position = to;
}

bool CEnergyBall::Update(double dt)
{
    for (std::uint32_t k = ticks_in_frame(time, dt, spark_period); k > 0; --k)
        spark();
    for (std::uint32_t k = ticks_in_frame(time, dt, stack_period); k > 0; --k)
        SpawnDiscStack({position, scale, 0.45f, 0.55f, 0.5, colours_of(variant).discs, true});
    return true;
}

void CEnergyBall::spark() const
{
    const float q = 0.3f * scale;
    D3DXVECTOR3 v;
    RandomDirection(&v);
    const float distance = (4.0f + 2.0f * effect_unit()) * q;
    const float size = (0.3f + 0.3f * effect_unit()) * q;
    CBillboard* spark = hand_over(
        "ball_05", new CBillboard(quad_desc(position + v * distance, size, size, colours_of(variant).spark), 0.4, 5));
    if (!spark)
        return;
    spark->positionTween = {&TweenLerp3, &EaseSquare, position, {}};
    spark->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.98f};
}

} // namespace efEffect
