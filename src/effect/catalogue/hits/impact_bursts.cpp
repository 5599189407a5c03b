#include "effect/catalogue/hits/impact_bursts.h"

#include "effect/catalogue/hits/flash_spawners.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/request_values.h"
#include "effect/toolkit/effect_view.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

using orvane::effect::halved_alpha;

constexpr std::int32_t impact_group = 5;
constexpr double impact_life = 0.2;

// One quad of an impact: what it starts as, what it grows to and how it fades.
struct impact_layer_t {
    const char* texture;
    std::uint32_t colour;
    D3DXVECTOR2 start;
    D3DXVECTOR2 grown;
    EaseFunction growth;
    float fadeIn, fadeOut;
    D3DXVECTOR2 pivot{0, 0};
};

CBillboard* lay_impact(const D3DXVECTOR3& position, float rotation, const impact_layer_t& layer, double lifetime,
                       double wait)
{
    SBillboardDesc desc = quad_desc(position, layer.start.x, layer.start.y, layer.colour);
    desc.rotation = rotation;
    desc.pivot = layer.pivot;
    CBillboard* quad = hand_over(layer.texture, new CBillboard(desc, lifetime, impact_group));
    if (!quad)
        return nullptr;
    quad->sizeTween = {&TweenLerp2, layer.growth, layer.grown, {}};
    quad->alphaTween = {&TweenEnvelope, &EaseLinear, layer.fadeIn, layer.fadeOut};
    quad->depthTest = false;
    quad->age = delayed_start(wait);
    return quad;
}

// A glow growing from nothing in 0.2 s.
impact_layer_t impact_glow(const char* texture, std::uint32_t colour, D3DXVECTOR2 grown)
{
    return {texture, colour, {0, 0}, grown, &EaseSqrt, 0.0f, 0.7f};
}

struct directed_colours_t {
    std::uint32_t streak, flash;
};

directed_colours_t directed_colours(std::int32_t variant)
{
    static constexpr directed_colours_t rows[] = {
        {0xB4C83232, 0xFFC83232}, {0xB43232C8, 0xFF3232C8}, {0x7864F064, 0xC864F064},
        {0x64969632, 0xC8969632}, {0xA0643296, 0xF0643296}, {0x6EC86432, 0xDCC86432},
    };
    if (variant >= 1 && variant <= 6)
        return rows[variant - 1];
    return {0x786464C8, 0xC86464C8};
}

// The request's angle in degrees brought to 0 .. 360 and mirrored for a negative facing, in
// radians.
float directed_angle(const SEffectRequest& request)
{
    float degrees = std::fmod(request.param2.f, 360.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    if (request.direction.x < 0.0f)
        degrees = 360.0f - degrees;
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

} // namespace

D3DXVECTOR3 across_the_view(float x, float y)
{
    const D3DXVECTOR3& forward = GetEffectView().forward;
    const float level = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (!(level > 0.0f))
        return {x, y, 0.0f};
    return {x * forward.z / level, y, -x * forward.x / level};
}

void SpawnImpactBurst(const D3DXVECTOR3& position, std::uint32_t coreColour, float size, float rotation,
                      std::uint32_t flashColour, float scale, bool star, double startTime)
{
    // Above scale 1 the glows widen less than they grow.
    const float widening = scale <= 1.0f ? 1.0f : 1.0f + 0.3f * (scale - 1.0f);
    lay_impact(position, rotation,
               {"ball_03", coreColour, {0.3f * size * scale, 0}, {0, 5.0f * size}, &EaseLinear, 0.1f, 0.7f},
               impact_life, startTime);
    for (const auto& [texture, factor] : {std::pair{"ball_02", 0.4f}, {"ball_02", 0.9f}, {"hit1", 1.2f}})
        lay_impact(position, rotation,
                   impact_glow(texture, flashColour, {factor * size * widening, factor * size * scale}), impact_life,
                   startTime);
    if (!star)
        return;
    const float reach = 1.5f * size;
    const float width = 0.2f * reach * scale;
    for (int i = 0; i < 2; ++i) {
        const impact_layer_t ray{"hit2",    halved_alpha(flashColour), {width, 0}, {width / 3.0f, reach},
                                 &EaseLinear, 0.0f, 0.7f,              {0.0f, 2.5f + 0.5f * float(i)}};
        lay_impact(position, rotation, ray, impact_life, 0.05 * i + startTime);
    }
}

void SpawnCrossSlash(const D3DXVECTOR3& position, float size, float rotation, float scale, double lifetime)
{
    const float length = 1.5f * size;
    const float width = 0.2f * length * scale;
    for (int i = 0; i < 2; ++i) {
        const impact_layer_t slash{"hit2",      0xC8C85032, {width / 3.0f, length}, {width, 0.1f * length},
                                   &EaseLinear, 0.1f,       0.9f,                  {0.0f, -2.0f - 0.1f * float(i)}};
        lay_impact(position, rotation, slash, lifetime, 0.02 * i);
    }
}

void SpawnDoubleCrossSlash(const D3DXVECTOR3& position, float size, float rotation)
{
    const float phi = rotation - 2.0f * std::numbers::pi_v<float> / 5.0f;
    const D3DXVECTOR3 offset = across_the_view(0.6f * size * std::sin(phi), 0.6f * size * std::cos(phi));
    for (const float turn : {rotation, rotation + std::numbers::pi_v<float>})
        for (const D3DXVECTOR3& point : {position - offset, position, position + offset})
            SpawnCrossSlash(point, size, turn, 1.2f, 0.2);
    SpawnBallPrimitives(position, 0x8CC86432, 0.15f, 1.1f * size, 8, 0.6, 0.2);
    SpawnCircleFlash(position, 0xDCC85032, size, 1, 1.1f, 0.2);
    for (const D3DXVECTOR3& end : {position - offset, position + offset}) {
        spawn_orange_shine(end, 1.65f * size, 0.2);
        spawn_orange_shine(end, 2.2f * size, 0.2);
    }
}

void SpawnDirectedImpact(const SEffectRequest& request, double startTime)
{
    const directed_colours_t colours = directed_colours(request.variant);
    const float angle = directed_angle(request);
    const float s = request.scale;
    const D3DXVECTOR3& at = request.position;
    lay_impact(at, angle, {"ball_03", colours.streak, {0.25f * s, 0}, {0, 5.0f * s}, &EaseLinear, 0.1f, 0.7f},
               impact_life, startTime);
    lay_impact(at, angle, impact_glow("ball_02", colours.flash, {0.9f * s, 0.9f * s}), impact_life, startTime);
    lay_impact(at, angle, impact_glow("hit1", colours.flash, {1.2f * s, 1.2f * s}), impact_life, startTime);
    CBillboard* ray =
        lay_impact(at, angle, {"hit2", colours.flash, {0.225f * s, 0}, {0.075f * s, 1.5f * s}, &EaseLinear, 0.0f, 0.7f},
                   impact_life, startTime);
    if (ray)
        ray->positionTween = {
            &TweenLerp3, &EaseLinear, at + D3DXVECTOR3(std::sin(angle), std::cos(angle), 0.0f) * (4.0f * s), {}};
}

void SpawnDirectedImpactSound(const SEffectRequest& request)
{
    SpawnDirectedImpact(request, 0.0);
    orvane::effect::play_sound("sb024");
}

} // namespace efEffect
