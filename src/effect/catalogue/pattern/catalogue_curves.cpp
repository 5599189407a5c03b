#include "effect/catalogue/pattern/catalogue_curves.h"

#include <algorithm>
#include <cmath>

namespace efEffect {

float EaseSqrtHold15(double t)
{
    constexpr double full = 0.15;
    return t < full ? float(std::sqrt(t / full)) : 1.0f;
}

bool ApplyLerpHold2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                    const D3DXVECTOR2& a, const D3DXVECTOR2& b)
{
    const double reached = double(b.x) * duration;
    const float f = reached > 0.0 ? std::min(1.0f, ease(time / reached)) : 1.0f;
    out = start + (a - start) * f;
    return true;
}

} // namespace efEffect
