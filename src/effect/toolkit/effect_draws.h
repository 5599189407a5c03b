#pragma once
// The random draws of the effect shapes, all from the effects' own generator so that what an
// effect shows never moves the rules' numbers.
#include "foundation/random.h"

#include <cstdint>

// One turn in radians, as a float.
inline constexpr float effect_turn = 6.2831855f;

// u: a float in [0, 1) from one draw.
inline float effect_unit()
{
    return orvane::random_range(orvane::effect_random(), 0.0f, 1.0f);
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
