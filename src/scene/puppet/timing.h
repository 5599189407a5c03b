#pragma once
// The timing rules every animating holder shares.
#include <cstdint>

namespace orvane::puppet {

// Brings the start of a play of `count` passes within one length: whole lengths before the start
// use up passes. A length that is not a positive number starts at 0; a start at or beyond the
// largest double (or NaN) shows the end at once (count 0); one before 0 starts at 0.
void normalize_start(double& start, std::int32_t& count, double length);

// The start of a looping play: 0 for a length that is not a positive number or a start before
// 0, the length for a start at or beyond the largest double (or NaN), else the remainder.
double loop_start(double start, double length);

// A start in the first three quarters of the length when `random` is set, else 0.
double random_start(bool random, double length);

// The smallest double above x: zeros give the smallest subnormal, NaN and +infinity stay.
double next_up(double x);

} // namespace orvane::puppet
