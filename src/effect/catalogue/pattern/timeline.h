#pragma once
// The idioms an effect's Update is written with. t is the effect's time after this frame's step
// (the engine has already added dt), so t - dt is the previous frame's time.
#include "effect/registry/effect.h"

#include <cstdint>

namespace efEffect {

// Whole periods in a quotient, truncated as an unsigned count: none for a negative or NaN
// quotient, the largest count for one beyond it.
inline std::uint32_t whole_periods(double quotient)
{
    if (!(quotient > 0.0))
        return 0;
    if (quotient >= 4294967295.0)
        return 0xFFFFFFFFu;
    return std::uint32_t(quotient);
}

// How many ticks of the period fall into this frame, so that emission does not depend on the frame
// rate: several in a long frame, none in the first update (dt 0) and none for a period of 0.
inline std::uint32_t ticks_in_frame(double t, double dt, double period)
{
    if (dt == 0.0 || period == 0.0)
        return 0;
    const std::uint32_t now = whole_periods(t / period);
    const std::uint32_t before = whole_periods((t - dt) / period);
    return now > before ? now - before : 0;
}

// The time of the k-th of this frame's ticks when they are spread by `step` from the previous frame.
inline double tick_stamp(double t, double dt, double step, std::uint32_t k)
{
    return (t - dt) + double(k) * step;
}

// A moment falls into this frame: t - dt < moment <= t. t - dt is not always the previous frame's
// time to the last bit, so a moment can be missed or met twice by one rounding; events that must
// happen exactly once take `one_shots_t`.
inline bool crossed(double t, double dt, double moment)
{
    return t - dt < moment && moment <= t;
}

// One-shot events by done bits: each fires in the first frame whose time has reached its moment
// (a moment of 0 in the first update) and never again.
struct one_shots_t {
    std::uint32_t fired = 0;

    bool due(std::uint32_t bit, double t, double moment)
    {
        if ((fired & bit) != 0 || t < moment)
            return false;
        fired |= bit;
        return true;
    }
};

// The step an effect gives what it ages itself: 0 while the engine's update mask leaves out the
// effect's update class, as the engine does for the effect.
inline double paused_step(double dt, std::int32_t updateMask)
{
    return (updateMask & EffectUpdateMask) != 0 ? dt : 0.0;
}

} // namespace efEffect
