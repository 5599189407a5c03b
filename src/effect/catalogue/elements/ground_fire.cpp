#include "effect/catalogue/elements/ground_fire.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/toolkit/effect_draws.h"

#include <bit>
#include <cmath>

namespace efEffect {
namespace {

constexpr std::int32_t ground_fire_layer = 5;
constexpr double emit_period = 0.06;
constexpr double flame_lifetime = 0.6;
constexpr double smoke_lifetime = 3.0;

void ground_fire_emit(const D3DXVECTOR3& origin, std::uint32_t colour, float size, float height, double lifetime,
                 double startAge, std::int32_t group)
{
    const float w = (0.6f + 0.3f * effect_unit()) * size;
    const float rotation = effect_turn * effect_unit();
    const float theta = effect_turn * effect_unit();
    const float rho = size * effect_unit();
    SBillboardDesc desc = quad_desc(origin + D3DXVECTOR3(rho * std::cos(theta), 0.0f, rho * std::sin(theta)), w, w,
                                    colour);
    desc.rotation = rotation;
    CBillboard* puff = hand_over("smoke_00", new CBillboard(desc, lifetime, group));
    if (!puff)
        return;
    const float perLife = float(1.0 / lifetime);
    const float lift = (0.75f + 0.5f * effect_unit()) * height * perLife * perLife;
    puff->positionTween = {&TweenBallistic, &EaseLinear, D3DXVECTOR3(0.0f, size * perLife, 0.0f),
                           D3DXVECTOR3(0.0f, lift, 0.0f)};
    puff->sizeTween = {&TweenLerp2, &EaseLinear, {2.4f * w, 2.4f * w}, {}};
    puff->alphaTween = {&TweenEnvelope, &EaseLinear, 0.2f, 0.6f};
    puff->age = startAge;
}

} // namespace

CGroundFire::CGroundFire(const D3DXVECTOR3& position, std::uint32_t colour, bool flameMode, float size, float height)
    : CCatalogueEffect(ground_fire_layer, registration::by_holder),
      position(position),
      size(size),
      height(height),
      colour(colour),
      flameMode(flameMode)
{
}

void CGroundFire::SetColor(std::uint32_t argb)
{
    if (argb < 0x01000000u)
        stopRequest = true;
}

void CGroundFire::SetActive(std::int32_t value)
{
    if (value == 0)
        stopRequest = true;
}

bool CGroundFire::Update(double dt)
{
    const double startAge = GroundFireStartAge(*this);
    for (std::uint32_t i = ticks_in_frame(time, dt, emit_period); i > 0; --i) {
        if (flameMode)
            EmitGroundFlame(position, colour, size, height, flame_lifetime, startAge);
        else
            EmitGroundSmoke(position, colour, size, height, smoke_lifetime, startAge);
    }
    return !stopRequest;
}

double GroundFireStartAge(const CEffect& source)
{
    return std::bit_cast<float>(source.reserved[1]);
}

void EmitGroundFlame(const D3DXVECTOR3& origin, std::uint32_t colour, float size, float height, double lifetime,
                     double startAge)
{
    ground_fire_emit(origin, colour, size, height, lifetime, startAge, 5);
}

void EmitGroundSmoke(const D3DXVECTOR3& origin, std::uint32_t colour, float size, float height, double lifetime,
                     double startAge)
{
    ground_fire_emit(origin, colour, size, height, lifetime, startAge, 2);
}

} // namespace efEffect
