#pragma once
#include <cstdint>
#include <string_view>

namespace orvane {

// Rounds to the nearest integer, ties to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double round_half_even(double x);
float round_half_even(float x);

// x wrapped into [0, period); NaN for a NaN input or an infinite period, 0 for a period <= 0,
// and 0 / period for -infinity / +infinity.
float wrap_to_period(float x, float period);

// x mapped from [a, b] onto [c, d]; a == b counts as the end of the range.
float remap_range(float x, float a, float b, float c, float d);

// A t^2 + B t + C through three samples, in the variable u = t + shift; the shift keeps the
// first two abscissae away from 0.
struct quadratic_t {
    float a, b, c;
    int shift;
};
quadratic_t fit_quadratic(float t0, float y0, float t1, float y1, float t2, float y2);

// The next representable double towards -infinity; -infinity and NaN stay as they are.
double next_double_down(double x);

// A decimal name as atoi reads it: leading blanks, a sign, digits up to the first non-digit; no
// digits reads 0. Values past the 32-bit range saturate, as the run time's atoi.
std::int32_t key_to_int(std::string_view name);

// A byte setting whose value 127 means "unset": then the fallback when positive, else 1.
int byte_setting_or(std::uint8_t stored, int fallback);

} // namespace orvane
