#pragma once
// Which of a sprite's direction-specific animations shows it, from the angle between its yaw and
// the camera's, with a hysteresis that keeps the chosen side near the boundaries.
#include <cstdint>
#include <string>

namespace pellis {

// The facing, in degrees, for a relative yaw of `relative_degrees` (0..360) when the facing
// before was `previous_degrees`.
float choose_facing_degrees(float relative_degrees, float previous_degrees);

struct sprite_direction_t {
    int index = 0;
    bool mirrored = false;
};
// The animation's direction index and mirroring for a facing under a direction scheme (1, 2,
// 4, 8 or -1, -2, -4, -8; any other shows index 0).
sprite_direction_t direction_for_facing(float facing_degrees, std::int32_t scheme);

// A directional pattern ("STAND_%d": its second-to-last character is '%'): the final '%' and
// the character after it become the decimal index; every other character stays as written.
bool is_directional_pattern(const std::string& pattern);
std::string pattern_with_direction(const std::string& pattern, int index);

} // namespace pellis
