#include "effect/catalogue/popups/popup_curves.h"

#include <cmath>
#include <numbers>

namespace efEffect {

float PopupBounceCurve(double x)
{
    if (x < 0.3) {
        const double u = x / 0.3;
        const double b = std::fabs(std::sin(std::numbers::pi * u));
        return float(u < 0.5 ? b : 0.5 + 0.5 * b);
    }
    if (x < 0.5)
        return float(0.5 + 0.25 * std::fabs(std::sin(std::numbers::pi * (x - 0.3) / 0.2)));
    return 0.5f;
}

float PopupGrowCurve(double x)
{
    return x < 0.3 ? float(x / 0.3) : 1.0f;
}

float PopupPopInCurve(double x)
{
    if (x < 0.2) {
        const double u = x / 0.2;
        return float(u * u);
    }
    return 1.0f;
}

} // namespace efEffect
