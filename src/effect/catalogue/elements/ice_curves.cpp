#include "effect/catalogue/elements/ice_curves.h"

#include <cmath>

namespace efEffect {
namespace {

float ice_sqrt_ramp(double t, double full)
{
    return t < full ? float(std::sqrt(t / full)) : 1.0f;
}

} // namespace

float EaseRamp20(double t) { return ice_sqrt_ramp(t, 0.2); }
float EaseRamp40(double t) { return ice_sqrt_ramp(t, 0.4); }
float EaseSquareRamp50(double t) { return t < 0.5 ? float(4.0 * t * t) : 1.0f; }

} // namespace efEffect
