#include "effect/catalogue/support/circle_rise_curves.h"

#include <cmath>
#include <numbers>

namespace efEffect {
namespace {

// 0 before `from`, then rising straight to 1 at the end.
float circle_late_rise(double t, double from)
{
    return t < from ? 0.0f : float((t - from) / (1.0 - from));
}

} // namespace

float EaseHoldThenFall(double t)
{
    if (t < 0.2)
        return 1.0f;
    return t < 0.6 ? float(1.0 - (t - 0.2) / 0.4) : 0.0f;
}

float EaseLateRise65(double t) { return circle_late_rise(t, 0.65); }

float EaseLateRise30(double t) { return circle_late_rise(t, 0.3); }

float EaseDoublePulse(double t)
{
    constexpr double pi = std::numbers::pi;
    if (t < 0.2)
        return 0.0f;
    if (t < 0.6)
        return float(std::sin(pi * (t - 0.2) / 0.4));
    if (t < 0.8)
        return float(std::sin(pi / 2.0 * (t - 0.6) / 0.2));
    return 1.0f;
}

bool TweenSpiralXZ(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                   const D3DXVECTOR3& a, const D3DXVECTOR3& /*b*/)
{
    const float c = ease(duration > 0.0 ? time / duration : 1.0);
    const float radius = a.x * c;
    const float angle = a.y + a.z * c;
    out = start + D3DXVECTOR3(radius * std::sin(angle), 0.0f, radius * std::cos(angle));
    return true;
}

} // namespace efEffect
