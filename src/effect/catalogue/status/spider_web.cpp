#include "effect/catalogue/status/spider_web.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_draws.h"

#include <numbers>

namespace efEffect {
namespace {

constexpr int web_layers = 5;
constexpr double web_layer_gap = 0.07;
constexpr std::uint32_t web_colour = 0x64FFFFFF;

} // namespace

void SpawnSpiderWeb(const D3DXVECTOR3& position, float scale)
{
    const float k = 1.5f * scale;
    for (int i = 0; i < web_layers; ++i) {
        const float size = (0.8f + 0.4f * effect_unit()) * k;
        SBillboardDesc desc = quad_desc(position, 0.0f, 0.0f, web_colour);
        desc.rotation = effect_turn * effect_unit() - std::numbers::pi_v<float>;
        CBillboard* layer = hand_over("s_spiderweb", new CBillboard(desc, 0.7, 5));
        if (!layer)
            continue;
        layer->sizeTween = {&TweenLerp2, &EaseSqrt, D3DXVECTOR2(size, size), {}};
        layer->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.8f};
        layer->depthTest = false;
        const double delay = web_layer_gap * i;
        layer->age = delayed_start(delay);
        if (i % 2 == 0)
            orvane::effect::play_sound("ef044", delay);
    }
    orvane::effect::play_sound("ef048");
}

} // namespace efEffect
