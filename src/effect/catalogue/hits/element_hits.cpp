#include "effect/catalogue/hits/element_hits.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/ground_rings.h"
#include "effect/catalogue/hits/scattered_chips.h"
#include "effect/catalogue/hits/twinkle_bom.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_shapes.h"

#include <algorithm>
#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr int hit_sparks = 12;
constexpr int hit_chips = 12;
constexpr int smoke_row_rings = 4;
constexpr std::uint32_t hit_smoke = 0xA0F0F0F0u;
constexpr float hit_pi = 3.1415927f;
// The most twinkles a strike's chain makes: one every three units of a strike 750 units long.
constexpr std::int32_t most_chain_twinkles = 250;

float radians(float degrees)
{
    return degrees * hit_pi / 180.0f;
}

// A white spark ball of the plain hits: lying in the ground plane round its centre, or on an
// upright disc across the facing, `shift` along x; up to `lateBy` seconds late.
struct white_spark_form_t {
    double lifeBase;
    double lifeSpread;
    float growth;
    float heightFactor;
    float rotation;
    double lateBy;
    bool upright;
};

void lay_white_spark(const D3DXVECTOR3& centre, float shift, float scale, const white_spark_form_t& form)
{
    const double lifetime = form.lifeBase + form.lifeSpread * effect_unit_double();
    const float g = form.growth * (0.9999999f * effect_unit() + 1.6f);
    const float w = effect_unit();
    const std::uint32_t alpha = 160 + effect_word() % 80;
    const float a = effect_unit() * effect_turn;
    const float d = 3.0f * effect_unit();
    const float t = effect_unit();
    const float height = form.heightFactor * g * 0.35f * scale;
    const float width = (0.018f * w + 0.002f) * height;
    const D3DXVECTOR3 at = form.upright
                               ? centre + D3DXVECTOR3(shift, d * std::sin(a), d * std::cos(a))
                               : centre + D3DXVECTOR3(shift + d * std::cos(a), 0, d * std::sin(a));
    if (CBillboard* spark =
            SpawnSparkBall(at, lifetime, height, width, alpha << 24 | 0xFFFFFFu, form.rotation, 2.7f + 0.5f * t))
        spark->age = -form.lateBy * effect_unit_double();
}

void lay_plain_hit(const SEffectRequest& request, bool smoke, float swingDegrees)
{
    const float s = request.scale;
    const float P = request.direction.x;
    const D3DXVECTOR3 c = request.position + D3DXVECTOR3(0, 0.3f, 0);
    SpawnGroundRingPair(c, 3.0f * s, 0.4);
    if (smoke)
        SpawnSmokeRing(c + D3DXVECTOR3(0, 0.125f * s, 0), hit_smoke, 0.8f * s);
    const float beta = P * radians(swingDegrees);
    const white_spark_form_t form{0.4, 0.1, 1.6f, 1.0f - 0.4f * beta, beta, 0.2, false};
    for (int i = 0; i < hit_sparks; ++i)
        lay_white_spark(c, 1.5f * P, s, form);
    play_sound("ef061");
    play_sound("ef933");
}

} // namespace

void SpawnHitBasic(const SEffectRequest& request)
{
    lay_plain_hit(request, true, 25.0f);
}

void SpawnHitRingSparks(const SEffectRequest& request)
{
    lay_plain_hit(request, false, 115.0f);
}

void SpawnHitStone(const SEffectRequest& request)
{
    const D3DXVECTOR3& p = request.position;
    const float s = request.scale;
    for (int i = 0; i < hit_chips; ++i)
        ScatterChip("stone_01", p, s, 1.0f);
    SpawnSmokeRing(p + D3DXVECTOR3(0, 0.3f + 0.125f * s, 0), hit_smoke, 0.8f * s);
    for (const char* sound : {"ef060", "ef061", "ef803"})
        play_sound(sound);
}

void SpawnHitSmokeRow(const SEffectRequest& request)
{
    const D3DXVECTOR3& p = request.position;
    const float s = request.scale;
    const float P = request.direction.x;
    const float b = 0.4f * request.param1.f;
    for (int i = 0; i < smoke_row_rings; ++i) {
        const float k = float(i);
        SpawnSmokeRing(p + D3DXVECTOR3(0.6f * k * b * P, 0.05f * b * k - 2.0f, 0), hit_smoke, (0.7f - 0.1f * k) * b);
    }
    const white_spark_form_t form{0.3, 0.05, 1.2f, 1.0f, P * hit_pi / 2.0f, 0.1, true};
    for (int i = 0; i < hit_sparks; ++i)
        lay_white_spark(p, -2.0f * P * std::max(s - 4.0f, 0.0f), s, form);
    play_sound("ef061");
    play_sound("ef933");
}

void SpawnHitThunder(const SEffectRequest& request)
{
    const D3DXVECTOR3& p = request.position;
    const float b = 0.5f * request.scale;
    const float P = request.direction.x;
    const float height = request.param1.f;
    const double delay = request.param2.f;
    const D3DXVECTOR3 Q = p + D3DXVECTOR3(2.0f * b * P, 0, -1.0f);
    SpawnShineFlash(Q, 0xC86432u, 3.0f * b, 0xC83232u, 0.5, delay);
    for (int i = 1; i <= 4; ++i) {
        const float phi = float(i) * hit_pi / 8.0f;
        for (const float sigma : {-1.0f, 1.0f}) {
            const float v = 4.0f + 2.0f * effect_unit();
            const D3DXVECTOR3 end = Q + D3DXVECTOR3(sigma * std::sin(phi) * v, (std::cos(phi) + 0.7f) * v, 0);
            SpawnFanBolt("thunder_04", Q, end, b, delay);
        }
    }
    SpawnSweepBolts(Q, D3DXVECTOR3(Q.x, p.y + height, Q.z), b, height, delay);
    play_sound("ef153");
    play_sound("ef931");
    SpawnHitBasic(request);
}

CLightningVolt* SpawnHitThunderVolt(const SEffectRequest& request)
{
    const D3DXVECTOR3& p = request.position;
    const float s = request.scale;
    const float P = request.direction.x;
    const float length = request.param1.f;
    SpawnHitSmokeRow(request);
    SpawnShineFlash(p, 0xC86432u, 0.7f * s, 0xC83232u, 0.3, 0.0);
    for (int i = 0; i < 2; ++i)
        for (const double late : {0.15 * i, 0.15 * i + 0.07})
            if (CEffectModel* ring = SpawnCylinderModel(p, 1.3f * s, 0x50C86432u, 0x64C83232u, 1.0f, 0.4))
                ring->time = delayed_start(late);
    const std::int32_t n = std::min(truncated_count(length / 3.0f), most_chain_twinkles);
    const float g = 0.2f * s;
    for (std::int32_t m = 0; m < n; ++m) {
        const D3DXVECTOR3 at = p + D3DXVECTOR3(length * P * float(m) / float(n), g * (effect_unit() - 0.5f), 0);
        auto* twinkle = new CTwinkleBom(at, 0x80C86432u, 1.1f * g, 0.4, g);
        twinkle->time = delayed_start(0.04 * m);
    }
    return new CLightningVolt(p - D3DXVECTOR3(0, 0, 1), 0.25f * s, true, request.startTime, P, length);
}

} // namespace efEffect
