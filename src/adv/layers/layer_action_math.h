#pragma once
// The arithmetic the commands of both layer kinds share.
#include <cstdint>
#include <string>

namespace orvane::adv {

// A shake moves the layer at most once per this many seconds.
inline constexpr double shake_period = 0.016666668;

float lerp(float start, float target, double h);
// Each 8-bit channel of an ARGB colour from start towards target, truncated.
std::uint32_t lerp_channels(std::uint32_t start, std::uint32_t target, double h);
// A random offset within the amplitude, to 1/100 pixel, of either sign.
float shake_offset(float amplitude);
// The sound command: the sound effect of that name at the volume level (0-10000).
void play_command_sound(const std::string& name, std::int32_t level);

} // namespace orvane::adv
