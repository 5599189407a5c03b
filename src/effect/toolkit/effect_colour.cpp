#include "effect/toolkit/effect_colour.h"

#include <algorithm>
#include <cmath>

namespace {

// Limited to 0..1 first (not a number counts as 0), so an overshooting tween saturates instead
// of wrapping into the neighbouring byte.
float unit_range(float value)
{
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

} // namespace

std::uint32_t unit_to_byte(float value)
{
    return std::uint32_t(unit_range(value) * 255.0f);
}

std::uint32_t rounded_unit_byte(float value)
{
    if (value >= 1.0f)
        return 0xFFu;
    if (!(value > 0.0f))
        return 0u;
    return std::uint32_t(value * 255.0f + 0.5f);
}

D3DXVECTOR4 ColorToFloat4(std::uint32_t argb)
{
    constexpr float full = 255.0f;
    return {float(argb >> 16 & 0xFFu) / full, float(argb >> 8 & 0xFFu) / full, float(argb & 0xFFu) / full,
            float(argb >> 24) / full};
}

std::uint32_t ColorFromFloat4(float r, float g, float b, float a)
{
    return unit_to_byte(a) << 24 | unit_to_byte(r) << 16 | unit_to_byte(g) << 8 | unit_to_byte(b);
}

std::uint32_t PremultiplyColor(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    const auto scaled = [alpha, argb](int shift) { return ((argb >> shift & 0xFFu) * alpha / 255u) << shift; };
    return (argb & 0xFF000000u) | scaled(16) | scaled(8) | scaled(0);
}

std::uint32_t FogFactor(const EffectFog& fog, float depth, std::uint32_t argb)
{
    float factor;
    switch (fog.fogMode) {
    case D3DFOG_EXP:
        factor = 1.0f / std::exp(depth * fog.fogDensityOrStart);
        break;
    case D3DFOG_EXP2: {
        const float scaled = depth * fog.fogDensityOrStart;
        factor = 1.0f / std::exp(scaled * scaled);
        break;
    }
    case D3DFOG_LINEAR:
        factor = (fog.fogEnd - depth) / (fog.fogEnd - fog.fogDensityOrStart);
        break;
    default:
        return argb;
    }
    return (argb & 0x00FFFFFFu) | unit_to_byte(factor) << 24;
}
