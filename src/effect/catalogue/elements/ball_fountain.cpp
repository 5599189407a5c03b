#include "effect/catalogue/elements/ball_fountain.h"

#include "effect/catalogue/elements/stone_impact.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"

namespace efEffect {
namespace {

constexpr std::int32_t both_faces_layer = 2;
constexpr std::int32_t fountain_group = 5;
constexpr double band_lifetime = 0.5;
constexpr double swirl_lifetime = 0.6;
constexpr double swirl_lead = 0.25;
constexpr double swirl_gap = 0.08;

struct fountain_band_t {
    std::uint32_t colour;
    float width;
    float height;
    float topRadius;
    std::int32_t layer;
};

// Widths and heights in sizes.
constexpr fountain_band_t fountain_bands[] = {{0xFF5AC8FF, 0.8f, 8.0f, 1.0f, 2},
                                              {0xFF5AC8FF, 1.0f, 4.0f, 2.0f, 2},
                                              {0x40FFFFFF, 0.8f, 8.0f, 1.0f, 5},
                                              {0x40FFFFFF, 1.0f, 4.0f, 2.0f, 5}};

} // namespace

CEffectModel* SpawnRingBand(const D3DXVECTOR3& position, std::uint32_t colour, float width, float height,
                            float topRadius, std::int32_t layer, double lifetime, double delay)
{
    const SEffectModelDesc desc{position, {0, 0, 0}, 0, colour, colour, {0, 0, 4, 1}};
    auto* band = new CEffectModel(desc, layer, lifetime);
    if (!band->model.CreateCylinder(12, topRadius, 1.0f))
        return band;
    load_effect_texture(band->texture, "effect01");
    band->start.topColour &= 0x00FFFFFFu;
    band->scaleTween = {&TweenSineArc, &EaseLinear, {width, height, width}, {}};
    band->alphaTween = {&TweenEnvelope, &EaseLinear, 0.1f, 0.9f};
    band->cull = layer != both_faces_layer;
    band->time = delayed_start(delay);
    return band;
}

void SpawnBallFountain(const D3DXVECTOR3& position, float size, double delay)
{
    for (const fountain_band_t& band : fountain_bands)
        SpawnRingBand(position, band.colour, band.width * size, band.height * size, band.topRadius, band.layer,
                      band_lifetime, delay);
    SpawnScatterBurst("ball_03", position, 1.2f * size, 8 * size, 0.2f * size, 0x6487CDEB, fountain_group, 12, false,
                      delay);
    const D3DXVECTOR3 foot = position + D3DXVECTOR3(0, 0.1f, 0);
    for (int i = 0; i < 6; ++i) {
        const float m = (0.8f + 0.4f * effect_unit()) * size;
        CPrimitive* swirl = SpawnWindSwirl(foot, i % 2 == 1 ? 0xA087CDEB : 0xA0FFFFFF, swirl_lifetime, 0.5f * m, 2 * m,
                                           fountain_group);
        if (swirl)
            swirl->age = delayed_start(swirl_lead + swirl_gap * i + delay);
    }
}

} // namespace efEffect
