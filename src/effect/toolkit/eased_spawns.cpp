#include "effect/toolkit/eased_spawns.h"

namespace {

constexpr std::int32_t standing_primitive_group = 5;
// The alpha holds until this share of the lifetime, then falls to 0.
constexpr float fade_out_from = 0.7f;

SBillboardDesc growing_desc(const D3DXVECTOR3& position, std::uint32_t colour, float startSize = 0.0f)
{
    return SBillboardDesc(position, startSize, startSize, 0, colour, {0, 0, 1, 1});
}

// Registers the particle, loads its texture and sets the growth and the fade; null when refused.
template <typename Particle>
Particle* grow_and_fade(Particle* particle, const char* textureName, float size, EaseFunction ease, bool depthTest)
{
    if (!RegisterPrimitiveTextured(textureName, particle))
        return nullptr;
    particle->sizeTween = {&TweenLerp2, ease, {size, size}, {}};
    particle->alphaTween = {&TweenEnvelope, &EaseLinear, 0.0f, fade_out_from};
    particle->depthTest = depthTest;
    return particle;
}

CBillboard* spawn_billboard(const char* textureName, double lifetime, const D3DXVECTOR3& position, float size,
                            std::uint32_t colour, std::int32_t group, EaseFunction ease)
{
    return grow_and_fade(new CBillboard(growing_desc(position, colour), lifetime, group), textureName, size, ease,
                         false);
}

CPrimitive* spawn_primitive(const char* textureName, double lifetime, const D3DXVECTOR3& position, float size,
                            std::uint32_t colour, std::int32_t group, EaseFunction ease)
{
    auto* primitive = new CPrimitive(growing_desc(position, colour), group, false, {0, 1, 0}, lifetime);
    return grow_and_fade(primitive, textureName, size, ease, true);
}

} // namespace

CBillboard* SpawnBillboardEaseQuarterRoot(const char* textureName, double lifetime, const D3DXVECTOR3& position,
                                          float size, std::uint32_t colour, std::int32_t group)
{
    return spawn_billboard(textureName, lifetime, position, size, colour, group, &EaseQuarterRoot);
}

CBillboard* SpawnBillboardEaseSqrt(const char* textureName, double lifetime, const D3DXVECTOR3& position, float size,
                                   std::uint32_t colour, std::int32_t group)
{
    return spawn_billboard(textureName, lifetime, position, size, colour, group, &EaseSqrt);
}

CPrimitive* SpawnPrimitiveEaseQuarterRoot(const char* textureName, double lifetime, const D3DXVECTOR3& position,
                                          float size, std::uint32_t colour, std::int32_t group)
{
    return spawn_primitive(textureName, lifetime, position, size, colour, group, &EaseQuarterRoot);
}

CPrimitive* SpawnPrimitiveEaseSqrt(const char* textureName, double lifetime, const D3DXVECTOR3& position, float size,
                                   std::uint32_t colour, const D3DXVECTOR3* axis)
{
    CPrimitive* primitive =
        spawn_primitive(textureName, lifetime, position, size, colour, standing_primitive_group, &EaseSqrt);
    if (primitive && axis) {
        primitive->axis = *axis;
        primitive->tiltToAxis = true;
    }
    return primitive;
}

void SpawnRingFlashPrimitives(const D3DXVECTOR3& position, float ringSize, std::uint32_t ringColour, float flashSize,
                              const D3DXVECTOR3* axis)
{
    SpawnPrimitiveEaseSqrt("circle_11", 0.4, position, ringSize, ringColour, axis);
    if (CPrimitive* late = SpawnPrimitiveEaseSqrt("circle_11", 0.4, position, ringSize, ringColour, axis))
        late->age = -0.08;
    SpawnPrimitiveEaseSqrt("circle_04", 0.4, position, flashSize, 0x64FFFFFF, axis);
}

CPrimitive* SpawnCircleGrowPrimitive(const D3DXVECTOR3& position, double lifetime, float startSize, float endSize,
                                     std::uint32_t colour, std::int32_t group, bool depthTest)
{
    auto* circle = new CPrimitive(growing_desc(position, colour, startSize), group, false, {0, 1, 0}, lifetime);
    return grow_and_fade(circle, "circle_18", endSize, &EaseLinear, depthTest);
}
