#include "effect/catalogue/pattern/catalogue_curves.h"

#include <cmath>

namespace efEffect {

float EaseSqrtHold15(double t)
{
    constexpr double full = 0.15;
    return t < full ? float(std::sqrt(t / full)) : 1.0f;
}

} // namespace efEffect
