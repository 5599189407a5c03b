#include "effect/catalogue/hits/flash_spawners.h"

#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/request_values.h"
#include "effect/toolkit/effect_colour.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::halved_alpha;
using orvane::effect::play_sound;
using orvane::effect::spawn_late_billboard;

constexpr std::int32_t flash_group = 5;
constexpr double flash_life = 0.2;

std::uint32_t flash_with_alpha(std::uint32_t colour, std::uint32_t alpha)
{
    return (alpha << 24) | (colour & 0x00FFFFFFu);
}

// A growing, fading glow of the impact flash.
void flash_glow(const char* texture, const D3DXVECTOR3& position, std::uint32_t colour, float size, double startTime)
{
    CBillboard* glow = hand_over(texture, new CBillboard(quad_desc(position, 0, 0, colour), flash_life, flash_group));
    if (!glow)
        return;
    glow->sizeTween = {&TweenLerp2, &EaseSqrt, {size, size}, {}};
    glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, 0.7f};
    glow->depthTest = false;
    glow->age = delayed_start(startTime);
}

} // namespace

float EaseQuickRoot4(double t)
{
    return t < 0.3 ? float(std::sqrt(std::sqrt(t / 0.3))) : 1.0f;
}

void SpawnShineFlash(const D3DXVECTOR3& position, std::uint32_t baseColour, float size, std::uint32_t endColour,
                     double lifetime, double startTime)
{
    struct shine_layer_t {
        const char* texture;
        float rotation;
        float halfSize;
        std::uint32_t alpha;
    };
    static constexpr shine_layer_t layers[] = {
        {"shine_00", 0.0f, 0.6f, 0xC8}, {"shine_00", 0.1f, 1.4f, 0x64}, {"ball_03", 0.0f, 0.4f, 0xF0}};
    const D3DXVECTOR4 end = ColorToFloat4(endColour);
    for (const shine_layer_t& layer : layers) {
        SBillboardDesc desc =
            quad_desc(position, layer.halfSize * size, layer.halfSize * size, flash_with_alpha(baseColour, layer.alpha));
        desc.rotation = layer.rotation;
        CBillboard* glow = hand_over(layer.texture, new CBillboard(desc, lifetime, flash_group));
        if (!glow)
            continue;
        glow->colorTween = {&TweenLerp4, &EaseLinear, end, {}};
        glow->depthTest = false;
        glow->age = delayed_start(startTime);
    }
}

void spawn_orange_shine(const D3DXVECTOR3& position, float size, double startTime)
{
    SpawnShineFlash(position, 0xC86432, size, 0x00C83232, flash_life, startTime);
}

void SpawnImpactFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size, double startTime)
{
    flash_glow("ball_02", position, colour, 0.4f * size, startTime);
    flash_glow("ball_02", position, colour, 0.9f * size, startTime);
    flash_glow("hit1", position, colour, 1.2f * size, startTime);
}

void SpawnCrossFlash(const D3DXVECTOR3& position, float size)
{
    for (int i = 0; i < 3; ++i) {
        CBillboard* flare =
            hand_over("cross_01", new CBillboard(quad_desc(position, 6.0f * size, 6.0f * size, 0x78C85032), 1.2, flash_group));
        if (!flare)
            continue;
        flare->sizeTween = {&TweenLerp2, &EaseQuickRoot4, {size, size}, {}};
        flare->alphaTween = {&TweenEnvelope, &EaseLinear, 0.01f, 1.0f};
        flare->depthTest = false;
        flare->age = delayed_start(0.1 * i);
    }
    play_sound("ef014", 0.0, 90);
    for (const double delay : {0.0, 0.1, 0.2})
        play_sound("ef044", delay);
    play_sound("ef109b");
}

void SpawnCircleFlash(const D3DXVECTOR3& position, std::uint32_t colour, float size, std::int32_t count, float factor,
                      double startTime)
{
    spawn_orange_shine(position, 1.5f * size * factor, startTime);
    spawn_orange_shine(position, 2.0f * size * factor, startTime);
    const std::uint32_t faint = halved_alpha(colour);
    for (std::int32_t i = 0; i < count; ++i) {
        const double delay = 0.05 * i + startTime;
        spawn_late_billboard("circle_11", 0.3, position, 1.5f * size, faint, flash_group, delay);
        spawn_late_billboard("circle_30", 0.3, position, 2.8f * size, faint, flash_group, delay);
    }
}

void SpawnCircleFlashPair(const D3DXVECTOR3& position, std::uint32_t colour, float size, double startTime)
{
    const std::uint32_t faint = halved_alpha(colour);
    spawn_late_billboard("circle_11", 0.4, position, 1.5f * size, faint, flash_group, startTime);
    spawn_late_billboard("circle_11", 0.4, position, 1.5f * size, faint, flash_group, 0.05 + startTime);
}

} // namespace efEffect
