#pragma once
#include <numbers>

namespace orvane::test {

inline constexpr float pi = std::numbers::pi_v<float>;
// The tilt the actor code gives: one degree either way.
inline constexpr float degree = 0.017453292f;

} // namespace orvane::test
