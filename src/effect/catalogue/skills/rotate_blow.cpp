#include "effect/catalogue/skills/rotate_blow.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/hits/rotate_hit.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <algorithm>

namespace efEffect {
namespace {

constexpr double blow_ring_period = 0.025;
constexpr double blow_spark_period = 0.01;
constexpr double blow_early_end = 0.3;
constexpr float blow_funnel_widening = 1.2f;
constexpr float blow_funnel_turn = 0.3f * 3.14159265f;
constexpr float blow_spark_tilt = 0.2f * 3.14159265f;
const D3DXVECTOR3 blow_up(0, 1, 0);

float blow_range(float lo, float hi)
{
    return lo + (hi - lo) * effect_unit();
}

} // namespace

CRotateBlow::CRotateBlow(const D3DXVECTOR3& position, bool blue, double duration, float sparkScale, float ringScale)
    : CCatalogueEffect(16),
      duration(duration),
      position(position),
      sparkScale(sparkScale),
      ringScale(ringScale),
      colour(blue ? 0xC83232C8u : 0xC8C83232u),
      blue(blue)
{
    SpawnRotateFunnel(position, colour, ringScale, blow_funnel_widening, blow_funnel_turn);
    SpawnRotateFunnel(position, colour, ringScale, blow_funnel_widening, -blow_funnel_turn);

    const D3DXVECTOR3 ground = position + D3DXVECTOR3(0, 0.1f, 0);
    const std::uint32_t inner = blue ? 0x644B4BDCu : 0x64DC4B4Bu;
    const std::uint32_t outer = blue ? 0x64644B96u : 0x64964B64u;
    SpawnCylinderModelEx(ground, 8 * sparkScale, inner, outer, 0.3f, 0.5);
    if (CEffectModel* late = SpawnCylinderModelEx(ground, 8 * sparkScale, inner, outer, 0.3f, 0.5))
        late->time = delayed_start(0.05);

    auto* smoke = new CSmoke(position + D3DXVECTOR3(0, 0.8f * sparkScale, 0), 1.0f, 0.0f, 4 * sparkScale, 0x50DCDCDC,
                             nullptr, 0.012);
    smoke->time = 0.2;
}

bool CRotateBlow::Update(double dt)
{
    if (time != 0.0) {
        const std::uint32_t rings = ticks_in_frame(time, dt, blow_ring_period);
        for (std::uint32_t i = 0; i < rings; ++i) {
            const double reached = tick_stamp(time, dt, blow_ring_period, i);
            spawn_wind_ring(duration > 0.0 ? std::clamp(reached / duration, 0.0, 1.0) : 1.0);
        }
    }
    if (time - dt < duration / 2) {
        for (std::uint32_t k = ticks_in_frame(time, dt, blow_spark_period); k > 0; --k)
            spawn_spark();
    }
    return time < duration - blow_early_end;
}

// The rings climb by twice the ring scale over the whole duration.
void CRotateBlow::spawn_wind_ring(double progress) const
{
    const float endSize = ringScale * blow_range(0.8f, 1.7f);
    const float rotation = effect_unit() * effect_turn;
    const std::uint32_t alpha = 100u + effect_word() % 50u;
    const double lifetime = blow_range(0.35f, 0.5f);
    const D3DXVECTOR3 at = position + D3DXVECTOR3(0, 1 + 2 * ringScale * float(progress), 0);
    SpawnWindRing(at, &blow_up, rotation, alpha << 24 | 0xFFFFFFu, 1.0f, endSize, lifetime);
}

void CRotateBlow::spawn_spark() const
{
    const float u = effect_unit();
    const float k = blow_range(2.56f, 4.16f);
    const float length = 0.7f * sparkScale * k * (1 - 0.4f * u * u);
    const float width = length * blow_range(0.002f, 0.02f);
    const float tilt = (effect_word() & 1u) != 0 ? -blow_spark_tilt * u * u : blow_spark_tilt * u * u;
    const std::uint32_t alpha = 160u + effect_word() % 80u;
    const double lifetime = blow_range(0.3f, 0.35f);
    const float travel = blow_range(2.7f, 3.2f);
    SpawnSparkBall(position, lifetime, length, width, alpha << 24 | (blue ? 0x4641C8u : 0xC84146u), tilt, travel);
}

void SpawnRotateBlow(const D3DXVECTOR3& position, float scale)
{
    orvane::effect::spawn_ground_circles(position, 3.75f * scale, 0x646464C8, 7.5f * scale, 0x64FFFFFF, nullptr);
    new CRotateBlow(position, true, 0.9, scale / 3, scale);
    for (const char* sound : {"ef909", "ef933", "ef044", "ef703", "ef061", "ef810"})
        orvane::effect::play_sound(sound);
    orvane::effect::play_sound("ef810", 0.3);
}

} // namespace efEffect
