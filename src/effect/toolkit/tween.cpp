#include "effect/toolkit/tween.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float float_pi = 3.1415927f;

// u = time / duration; a duration of 0 is the tween at its end rather than a division by 0.
double progress(double time, double duration)
{
    return duration == 0.0 ? 1.0 : time / duration;
}

float mix(float s, float a, float e) { return s + (a - s) * e; }
D3DXVECTOR2 mix(const D3DXVECTOR2& s, const D3DXVECTOR2& a, float e) { return s + (a - s) * e; }
D3DXVECTOR3 mix(const D3DXVECTOR3& s, const D3DXVECTOR3& a, float e) { return s + (a - s) * e; }
D3DXVECTOR4 mix(const D3DXVECTOR4& s, const D3DXVECTOR4& a, float e)
{
    return {mix(s.x, a.x, e), mix(s.y, a.y, e), mix(s.z, a.z, e), mix(s.w, a.w, e)};
}

D3DXVECTOR4 offset(const D3DXVECTOR4& s, const D3DXVECTOR4& a, float e)
{
    return {s.x + a.x * e, s.y + a.y * e, s.z + a.z * e, s.w + a.w * e};
}

// The sideways sway of a falling petal.
float petal_sway(TweenPhase phase, double tau)
{
    return float(0.3 * std::sin((phase.value / 100.0 + tau) * 4.0));
}

} // namespace

void EvaluateTween(const SFloatTween& slot, float& out, const float& start, double age, double lifetime)
{
    slot.evaluate(out, start, age, lifetime);
}

bool TweenLerp(float& out, const float& start, double time, double duration, EaseFunction ease, const float& a,
               const float&)
{
    out = mix(start, a, ease(progress(time, duration)));
    return true;
}

bool TweenLerp2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                const D3DXVECTOR2& a, const D3DXVECTOR2&)
{
    out = mix(start, a, ease(progress(time, duration)));
    return true;
}

bool TweenLerp3(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                const D3DXVECTOR3& a, const D3DXVECTOR3&)
{
    out = mix(start, a, ease(progress(time, duration)));
    return true;
}

bool TweenLerp4(D3DXVECTOR4& out, const D3DXVECTOR4& start, double time, double duration, EaseFunction ease,
                const D3DXVECTOR4& a, const D3DXVECTOR4&)
{
    out = mix(start, a, ease(progress(time, duration)));
    return true;
}

bool TweenOffset(float& out, const float& start, double time, double, EaseFunction ease, const float& a, const float&)
{
    out = start + a * ease(time);
    return true;
}

bool TweenOffset3(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double, EaseFunction ease,
                  const D3DXVECTOR3& a, const D3DXVECTOR3&)
{
    out = start + a * ease(time);
    return true;
}

bool TweenOffset4(D3DXVECTOR4& out, const D3DXVECTOR4& start, double time, double, EaseFunction ease,
                  const D3DXVECTOR4& a, const D3DXVECTOR4&)
{
    out = offset(start, a, ease(time));
    return true;
}

bool TweenEnvelope(float& out, const float& start, double time, double duration, EaseFunction ease, const float& a,
                   const float& b)
{
    const double u = progress(time, duration);
    double v = 1.0;
    if (u < a)
        v = u / a;
    else if (u >= b)
        v = (1.0 - u) / (1.0 - b);
    out = start * ease(v);
    return true;
}

bool TweenBallistic(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double, EaseFunction ease,
                    const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const float e = ease(time);
    out = start + a * e + b * (0.5f * e * e);
    return true;
}

bool TweenArc(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction,
              const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 apex = (start + a) * 0.5f + b;
    const D3DXVECTOR3 quarter = (a - start) / 4.0f;
    const float s = float(progress(time, duration));
    const bool rising = s < 0.5f;
    const D3DXVECTOR3 p0 = rising ? start : apex;
    const D3DXVECTOR3 q = rising ? apex - quarter : apex + quarter;
    const D3DXVECTOR3 p2 = rising ? apex : a;
    const float w = rising ? 2.0f * s : 2.0f * s - 1.0f;
    out = p0 + (q - p0) * (2.0f * w) + (p0 - q * 2.0f + p2) * (w * w);
    return out.y > 0.0f;
}

bool TweenHop(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
              const D3DXVECTOR3& a, const D3DXVECTOR3&)
{
    const float e = ease(progress(time, duration));
    if (e < 0.5f) {
        out = start + a * (2.0f * e * 0.7f);
        out.y = start.y + std::sin(2.0f * e * float_pi) * a.y;
    } else {
        const float g = (e - 0.5f) * 2.0f;
        out = start + a * (g * 0.3f + 0.7f);
        out.y = start.y + std::sin(g * float_pi) * a.y * 0.5f;
    }
    return true;
}

bool TweenPop(D3DXVECTOR2& out, const D3DXVECTOR2&, double time, double duration, EaseFunction, const D3DXVECTOR2& a,
              const D3DXVECTOR2&)
{
    const double u = progress(time, duration);
    out = a * float(std::min(1.0, u * 10.0 / 3.0));
    out.x *= float(1.0 - std::abs(std::sin(std::min(1.0, u * 5.0 / 3.0) * 4.0 * double(float_pi))));
    return true;
}

bool TweenSineArc(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction,
                  const D3DXVECTOR3& a, const D3DXVECTOR3&)
{
    const double u = progress(time, duration);
    out = mix(start, a, float(u));
    out.y = start.y + (a.y - start.y) * float(std::abs(std::sin(u * double(float_pi))));
    return true;
}

bool TweenOrbit(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 polar = mix(a, b, ease(progress(time, duration)));
    const float azimuth = polar.x, elevation = polar.y, radius = polar.z;
    out = start + D3DXVECTOR3(std::cos(azimuth) * std::cos(elevation), std::sin(elevation),
                              std::sin(azimuth) * std::cos(elevation)) *
                      radius;
    return true;
}

bool TweenSpiral(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                 const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 centre = mix(start, a, ease(progress(time, duration)));
    const float speed = b.x, radius = b.y, azimuth = b.z;
    const float angle = float(speed * time);
    out = {centre.x + radius * std::cos(angle) * std::cos(azimuth), centre.y + radius * std::sin(angle),
           centre.z + radius * std::cos(angle) * std::sin(azimuth)};
    return true;
}

bool TweenPetalPath(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, TweenPhase phase,
                    const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const double u = progress(time, duration);
    double tau = time;
    if (u < 0.15) {
        out = mix(start, a, float(std::sqrt(u / 0.15)));
        tau = 0.15 * duration;
    } else if (u < 0.6) {
        out = mix(a, b, float(std::pow((u - 0.15) / 0.45, 1.5)));
    } else {
        out = b;
        tau = 0.6 * duration;
    }
    out.x += petal_sway(phase, tau);
    return true;
}

bool TweenPetalPath2(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, TweenPhase phase,
                     const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const double u = progress(time, duration);
    double tau = time;
    if (u < 0.25) {
        out = mix(start, a, float(std::sqrt(4.0 * u)));
        tau = 0.25 * duration;
    } else {
        out = mix(a, b, float(std::pow((u - 0.25) / 0.75, 1.5)));
    }
    out.x += petal_sway(phase, tau);
    return true;
}

bool TweenPetalFlutter(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction,
                       const D3DXVECTOR2& a, const D3DXVECTOR2& b)
{
    const double u = progress(time, duration);
    if (u >= 0.6) {
        out = start;
        return true;
    }
    const double angle = u < 0.15 ? b.x : b.x + (u - 0.15) / 0.45 * b.y;
    out = mix(start, a, float(std::abs(std::sin(angle))));
    return true;
}

bool TweenPetalFlutter2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction,
                        const D3DXVECTOR2& a, const D3DXVECTOR2& b)
{
    const double u = progress(time, duration);
    const double angle = u < 0.25 ? b.x : b.x + (u - 0.25) / 0.75 * b.y;
    out = mix(start, a, float(std::abs(std::sin(angle))));
    return true;
}
