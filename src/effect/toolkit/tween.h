#pragma once
// Tween slots: an interpolator, an ease and two parameters of the value's type. The owner
// evaluates a slot every frame with its elapsed seconds and its lifetime; a slot it does not
// animate keeps `TweenKeep`, which leaves the value as it is. The progress u is time / duration,
// and 1 (the tween at its end) for a duration of 0.
#include "effect/toolkit/easing.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

// The integer phase the petal paths carry where other slots keep their ease.
struct TweenPhase {
    std::int32_t value = 0;
};

template <typename Value, typename Shape = EaseFunction>
using TweenFunction = bool (*)(Value& out, const Value& start, double time, double duration, Shape ease,
                               const Value& a, const Value& b);

template <typename Value, typename Shape>
bool TweenKeep(Value&, const Value&, double, double, Shape, const Value&, const Value&)
{
    return true;
}

template <typename Value, typename Shape = EaseFunction>
struct STweenSlot {
    TweenFunction<Value, Shape> interpolator = &TweenKeep<Value, Shape>;
    Shape ease{};
    Value a{};
    Value b{};

    bool evaluate(Value& out, const Value& start, double time, double duration) const
    {
        return interpolator(out, start, time, duration, ease, a, b);
    }
};

// Whether nobody animates the slot.
template <typename Value, typename Shape>
bool TweenKeeps(const STweenSlot<Value, Shape>& slot)
{
    return slot.interpolator == &TweenKeep<Value, Shape>;
}

using SFloatTween = STweenSlot<float>;
using SVector2Tween = STweenSlot<D3DXVECTOR2>;
using SVector3Tween = STweenSlot<D3DXVECTOR3>;
using SVector4Tween = STweenSlot<D3DXVECTOR4>;
using SPetalTween = STweenSlot<D3DXVECTOR3, TweenPhase>;

// Calls the slot's interpolator and drops its answer (the screen fade's own float tween).
void EvaluateTween(const SFloatTween& slot, float& out, const float& start, double age, double lifetime);

// S + (A - S) * ease(u).
bool TweenLerp(float& out, const float& start, double time, double duration, EaseFunction ease, const float& a, const float& b);
bool TweenLerp2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                const D3DXVECTOR2& a, const D3DXVECTOR2& b);
bool TweenLerp3(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                const D3DXVECTOR3& a, const D3DXVECTOR3& b);
bool TweenLerp4(D3DXVECTOR4& out, const D3DXVECTOR4& start, double time, double duration, EaseFunction ease,
                const D3DXVECTOR4& a, const D3DXVECTOR4& b);
// S + A * ease(time): the ease takes the elapsed seconds, so the lifetime does not matter.
bool TweenOffset(float& out, const float& start, double time, double duration, EaseFunction ease, const float& a,
                 const float& b);
bool TweenOffset3(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                  const D3DXVECTOR3& a, const D3DXVECTOR3& b);
bool TweenOffset4(D3DXVECTOR4& out, const D3DXVECTOR4& start, double time, double duration, EaseFunction ease,
                  const D3DXVECTOR4& a, const D3DXVECTOR4& b);
// S * ease(v): v rises to 1 until u reaches A, stays 1 until B, then falls to 0 at u = 1.
bool TweenEnvelope(float& out, const float& start, double time, double duration, EaseFunction ease, const float& a,
                   const float& b);
// S + A * e + B * e² / 2 with e = ease(time): A a velocity, B an acceleration.
bool TweenBallistic(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                    const D3DXVECTOR3& a, const D3DXVECTOR3& b);
// From S over the apex (S + A) / 2 + B to A in two quadratic halves; the ease is not called.
// Answers whether the point is above the ground (y > 0).
bool TweenArc(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
              const D3DXVECTOR3& a, const D3DXVECTOR3& b);
// Two hops along A: 70 % of it at full height A.y, the rest at half height.
bool TweenHop(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
              const D3DXVECTOR3& a, const D3DXVECTOR3& b);
// Grows to A by u = 0.3 while the first component wobbles until u = 0.6; the ease is not called.
bool TweenPop(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
              const D3DXVECTOR2& a, const D3DXVECTOR2& b);
// Straight in x and z, y along one sine arch; the ease is not called.
bool TweenSineArc(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                  const D3DXVECTOR3& a, const D3DXVECTOR3& b);
// Around the centre S at (azimuth, elevation, radius) eased from A to B.
bool TweenOrbit(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                const D3DXVECTOR3& a, const D3DXVECTOR3& b);
// A circle of B = (angular speed, radius, azimuth) around a centre eased from S to A; the angle
// follows the elapsed seconds.
bool TweenSpiral(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, EaseFunction ease,
                 const D3DXVECTOR3& a, const D3DXVECTOR3& b);
// A petal's fall from S through A to B in three stages (split at u 0.15 and 0.6), swaying in x by
// its phase.
bool TweenPetalPath(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, TweenPhase phase,
                    const D3DXVECTOR3& a, const D3DXVECTOR3& b);
// The same in two stages split at u 0.25.
bool TweenPetalPath2(D3DXVECTOR3& out, const D3DXVECTOR3& start, double time, double duration, TweenPhase phase,
                     const D3DXVECTOR3& a, const D3DXVECTOR3& b);
// Between S and A by |sin| of an angle B.x that sweeps by B.y between u 0.15 and 0.6; S from 0.6.
bool TweenPetalFlutter(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                       const D3DXVECTOR2& a, const D3DXVECTOR2& b);
// The same sweeping from u 0.25 to the end, never falling back to S.
bool TweenPetalFlutter2(D3DXVECTOR2& out, const D3DXVECTOR2& start, double time, double duration, EaseFunction ease,
                        const D3DXVECTOR2& a, const D3DXVECTOR2& b);
