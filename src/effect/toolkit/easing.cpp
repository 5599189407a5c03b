#include "effect/toolkit/easing.h"

#include "foundation/runtime/random.h"

#include <cmath>

namespace {

// The float values of the angles, widened to double.
constexpr double half_pi = 1.5707963705062866;
constexpr double pi = 3.1415927410125732;
constexpr double two_pi = 6.2831854820251465;
constexpr double four_pi = 12.566370964050293;
constexpr double ten_pi = 31.415925979614258;

} // namespace

float EaseLinear(double t) { return float(t); }
float EaseSineOut(double t) { return float(std::sin(t * half_pi)); }
float EaseSineArch(double t) { return float(std::sin(t * pi)); }
float EaseSineArchAbs(double t) { return float(std::abs(std::sin(t * pi))); }
float EaseSineArch2(double t) { return float(std::abs(std::sin(t * two_pi))); }
float EaseSineArch4(double t) { return float(std::abs(std::sin(t * four_pi))); }
float EaseAbsSin10(double t) { return float(std::abs(std::sin(t * ten_pi))); }
float EaseSqrt(double t) { return float(std::sqrt(t)); }
float EaseRamp25(double t) { return t < 0.25 ? float(std::sqrt(4.0 * t)) : 1.0f; }
float EaseQuarterRoot(double t) { return float(std::sqrt(std::sqrt(t))); }
float EaseEighthRoot(double t) { return float(std::sqrt(std::sqrt(std::sqrt(t)))); }
float EaseSixteenthRoot(double t) { return float(std::sqrt(std::sqrt(std::sqrt(std::sqrt(t))))); }
float EaseSquare(double t) { return float(t * t); }
float EaseCube(double t) { return float(t * t * t); }
float EaseOne(double) { return 1.0f; }

float EaseFlicker(double x)
{
    return (orvane::effect_random().next() & 1u) != 0 ? 0.0f : float(x);
}

float EaseBlink(double)
{
    return EaseFlicker(1.0);
}
