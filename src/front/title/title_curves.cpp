#include "front/title/title_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orvane::front {

namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Up to the middle and back down: 0, 1 at t = 0.5, 0.
float tri(float t) { return 2.0f * std::min(t, 1.0f - t); }

// pow(1, t) is 1 for every t: the curves 8 and 19 hold the full amount throughout.
using curve_t = float (*)(float);
constexpr std::array<curve_t, title_curve_count> curves = {
    [](float) { return 1.0f; },
    [](float t) { return t; },
    [](float t) { return std::sin(t * pi / 2); },
    [](float t) { return (std::cos((1 - t) * pi) + 1) / 2; },
    [](float t) { return std::sqrt(t); },
    [](float t) { return std::pow(t, 1.0f / 4); },
    [](float t) { return std::pow(t, 1.0f / 8); },
    [](float t) { return std::pow(t, 1.0f / 16); },
    [](float t) { return std::pow(1.0f, t); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return tri(t); },
    [](float t) { return std::sin(t * pi); },
    [](float t) { return (std::cos((2 * t - 1) * pi) + 1) / 2; },
    [](float t) { return std::sqrt(tri(t)); },
    [](float t) { return std::pow(tri(t), 1.0f / 4); },
    [](float t) { return std::pow(tri(t), 1.0f / 8); },
    [](float t) { return std::pow(tri(t), 1.0f / 16); },
    [](float t) { return std::pow(1.0f, tri(t)); },
    [](float t) { return tri(t) * tri(t); },
    [](float t) { return tri(t) * tri(t) * tri(t); },
    [](float t) { return tri(t) * tri(t) * tri(t) * tri(t); },
};

} // namespace

float title_curve(int index, float t) { return curves[std::size_t(index)](t); }

} // namespace orvane::front
