#include "effect/catalogue/pattern/catalogue_curves.h"

#include <algorithm>
#include <cmath>

namespace efEffect {

float EaseSqrtHold15(double t)
{
    constexpr double full = 0.15;
    return t < full ? float(std::sqrt(t / full)) : 1.0f;
}

namespace {

// The share of the way a held lerp has gone: 1 once the hold fraction of the lifetime is reached.
float held_share(double time, double duration, EaseFunction ease, float holdFraction)
{
    const double reached = double(holdFraction) * duration;
    return reached > 0.0 ? std::min(1.0f, ease(time / reached)) : 1.0f;
}

} // namespace

bool ApplyLerpHold2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                    const D3DXVECTOR2& a, const D3DXVECTOR2& b)
{
    out = start + (a - start) * held_share(time, duration, ease, b.x);
    return true;
}

bool ApplyLerpHold1(float& out, const float& start, double time, double duration, EaseFunction ease, const float& a,
                    const float& b)
{
    out = start + (a - start) * held_share(time, duration, ease, b);
    return true;
}

bool ApplyBezier3(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                  const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const float f = duration > 0.0 ? ease(time / duration) : 1.0f;
    const float g = 1.0f - f;
    out = start * (g * g) + a * (2.0f * f * g) + b * (f * f);
    return true;
}

bool ApplyPivotOrbit2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                      const D3DXVECTOR2& a, const D3DXVECTOR2&)
{
    const float c = duration > 0.0 ? ease(time / duration) : 1.0f;
    const float theta = start.x + (start.y - start.x) * c;
    const float r = a.x + (a.y - a.x) * c;
    out = D3DXVECTOR2(r * std::sin(theta), -r * std::cos(theta));
    return true;
}

} // namespace efEffect
