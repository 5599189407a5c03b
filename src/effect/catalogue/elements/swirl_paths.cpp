#include "effect/catalogue/elements/swirl_paths.h"

#include <cmath>

namespace efEffect {
namespace {

constexpr float swirl_path_two_turns = 12.566371f;
constexpr float swirl_path_turn_and_a_half = 9.424778f;

// The ease at the tween's progress, with the toolkit's rule for a lifetime of 0.
float swirl_path_progress(double time, double duration, EaseFunction ease)
{
    float eased = 0.0f;
    TweenLerp(eased, 0.0f, time, duration, ease, 1.0f, 1.0f);
    return eased;
}

} // namespace

bool TweenTornadoOrbit(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                       const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 polar = a + (b - a) * swirl_path_progress(time, duration, ease);
    const float angle = polar.x, travel = polar.y, radius = polar.z;
    out = start + D3DXVECTOR3(radius * std::cos(angle) + travel, 0, radius * std::sin(angle));
    return true;
}

bool TweenVortex(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                 const D3DXVECTOR3& a, const D3DXVECTOR3&)
{
    const float c = swirl_path_progress(time, duration, ease);
    const float radius = a.y * (1.0f - std::pow(c, 0.25f));
    const float angle = a.x + swirl_path_two_turns * c * c;
    out = start + D3DXVECTOR3(radius * std::sin(angle), a.z * c * c * c, radius * std::cos(angle));
    return true;
}

bool TweenSpiralRise(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                     const D3DXVECTOR3& a, const D3DXVECTOR3&)
{
    const float c = swirl_path_progress(time, duration, ease);
    const float f = c * c;
    const float angle = a.x + swirl_path_turn_and_a_half * f;
    out = start + D3DXVECTOR3(a.y * std::sin(angle), a.z * f, a.y * std::cos(angle));
    return true;
}

} // namespace efEffect
