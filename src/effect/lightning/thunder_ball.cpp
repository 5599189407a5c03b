#include "effect/lightning/thunder_ball.h"

#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t ball_group = 16;
constexpr std::int32_t ball_spark_group = 5;
constexpr double ball_tick = 0.015;
constexpr double ball_ticks_per_second = 35;
constexpr double ball_bolt_lifetime = 0.7;

D3DXVECTOR3 random_ball_direction()
{
    const float a = effect_unit() * effect_turn;
    const float b = effect_unit() * effect_turn;
    D3DXVECTOR3 direction;
    DirectionFromAngles(&direction, a, b);
    return direction;
}

} // namespace

CThunderBall::CThunderBall(const D3DXVECTOR3& centre, float size, float widthFactor, bool blue, double duration)
    : CSpawnedEffect(ball_group),
      duration(duration),
      centre(centre),
      size(size),
      widthFactor(widthFactor),
      unit(size / 18),
      blue(blue)
{
}

bool CThunderBall::Update(double dt)
{
    const double ticks = std::floor(time / ball_tick) - std::floor((time - dt) / ball_tick);
    // A duration of no ticks ends at the first tick instead of never.
    const double last_tick = std::max(0.0, duration * ball_ticks_per_second);
    for (int k = 0; k < ticks; ++k) {
        FireTick(k, dt);
        if (double(++tickCount) >= std::floor(last_tick))
            return false;
    }
    return true;
}

void CThunderBall::FireTick(int k, double dt)
{
    const float width = (0.6f + 0.4f * effect_unit()) * unit * widthFactor;
    const float jitter = (1.8f + 0.4f * effect_unit()) * unit;
    const int segments = 5 + int(effect_word() % 4);
    // Full grown at once for a ball of no duration.
    const double growth = duration > 0 ? std::sqrt(std::sqrt((time - dt + 0.03 * k) / (0.5 * duration))) : 1.0;
    const float length = float(double(size) * double(unit) * growth);
    const D3DXVECTOR3 end = centre + random_ball_direction() * length;
    auto* bolt = new CLightningVolt(centre, (centre + end) * 0.5f, end, width, ball_bolt_lifetime, jitter, segments);
    bolt->taperEnds = true;
    bolt->depthTest = false;
    if (!blue)
        load_effect_texture(bolt->texture, "thunder_04");
    if (!sparks)
        return;
    for (int spark = 0; spark < 2; ++spark) {
        const float half = (0.8f + 1.6f * effect_unit()) * unit;
        const double lifetime = 0.5 + 0.3 * effect_unit_double();
        const SBillboardDesc desc(centre, half, half, 0, blue ? 0xFF6464C8 : 0xFFC86432, {0, 0, 1, 1});
        CBillboard* particle = RegisterPrimitiveTextured("ball_02", new CBillboard(desc, lifetime, ball_spark_group));
        if (!particle)
            continue;
        particle->depthTest = false;
        const D3DXVECTOR3 direction = random_ball_direction();
        particle->positionTween = {&TweenLerp3, &EaseSqrt, centre + direction * ((1 + 16 * effect_unit()) * unit), {}};
        particle->alphaTween = {&TweenEnvelope, &EaseFlicker, 0.0f, 1.0f};
    }
}

CThunderBall* SpawnThunderBall(const D3DXVECTOR3& centre, float size, float widthFactor, bool blue, double duration)
{
    return new CThunderBall(centre, size, widthFactor, blue, duration);
}
