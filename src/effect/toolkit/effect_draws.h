#pragma once
// The random draws of the effect shapes, all from the effects' own generator so that what an
// effect shows never moves the rules' numbers.
#include "foundation/runtime/random.h"

#include <cstdint>

// One turn in radians, as a float.
inline constexpr float effect_turn = 6.2831855f;

// u: a float in [0, 1) from one draw.
inline float effect_unit()
{
    return orvane::random_range(orvane::effect_random(), 0.0f, 1.0f);
}

// An angle in [0, one turn) from one draw: the bound is the largest float below 1, so the angle
// never reaches the whole turn.
inline float effect_angle_below_turn()
{
    return effect_turn * orvane::random_range(orvane::effect_random(), 0.0f, 0.99999994f);
}

// r: a double in [0, 1) from two draws.
inline double effect_unit_double()
{
    return orvane::canonical_double(orvane::effect_random());
}

// x: the generator's next 32-bit value.
inline std::uint32_t effect_word()
{
    return orvane::effect_random().next();
}

// A double in [lo, hi) from two draws.
inline double effect_range_double(double lo, double hi)
{
    return lo + (hi - lo) * effect_unit_double();
}

// A double between bounds in either order from two draws; equal bounds draw nothing.
inline double effect_between(double a, double b)
{
    return a == b ? a : effect_range_double(a < b ? a : b, a < b ? b : a);
}

// A float between bounds in either order from one draw; equal bounds draw nothing.
inline float effect_range_between(float a, float b)
{
    return a == b ? a : orvane::random_range(orvane::effect_random(), a < b ? a : b, a < b ? b : a);
}

// A whole number in [0, 2^31 - 1], drawn until unbiased; callers take its parity or a remainder.
inline std::uint32_t effect_nonnegative()
{
    return orvane::uniform_below(orvane::effect_random(), 0x80000000u);
}
