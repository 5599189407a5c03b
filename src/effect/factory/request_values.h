#pragma once
// What the handlers of numbered effects read from a request: counts and indices truncated from
// the free parameters, the unit's horizontal heading, flags, and the small point arithmetic they
// share.
#include "core/effect_request.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvane::effect {

// Towards zero; values outside the 32-bit range (and NaN) give the nearest end (0 for NaN)
// instead of an undefined conversion.
inline std::int32_t truncated(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483647.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(value);
}

// (sin a, 0, cos a) of the facing yaw a, the first direction float.
inline D3DXVECTOR3 heading(const SEffectRequest& request)
{
    return D3DXVECTOR3(std::sin(request.direction.x), 0.0f, std::cos(request.direction.x));
}

inline bool is_set(SEffectParam parameter) { return parameter.f != 0.0f; }

inline D3DXVECTOR3 raised(const D3DXVECTOR3& point, float height)
{
    return D3DXVECTOR3(point.x, point.y + height, point.z);
}

// The alpha byte shifted right by one bit, the colour bytes kept.
inline std::uint32_t halved_alpha(std::uint32_t argb) { return ((argb >> 25) << 24) | (argb & 0x00FFFFFFu); }

// A value of 0 stands for the default.
inline float or_default(float value, float fallback) { return value == 0.0f ? fallback : value; }

} // namespace orvane::effect
