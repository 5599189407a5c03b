#pragma once
// Angles in the single precision the drawing code works in.
#include <numbers>

namespace orvane::test {

inline constexpr float pi = std::numbers::pi_v<float>;
// One degree, as the actor code gives it for a tilt either way.
inline constexpr float degree = 0.017453292f;

} // namespace orvane::test
