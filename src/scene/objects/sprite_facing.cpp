#include "scene/objects/sprite_facing.h"

#include "scene/objects/object.h"

#include <cmath>

namespace pellis {

float choose_facing_degrees(float relative_degrees, float previous_degrees)
{
    const int d = static_cast<int>(std::trunc(relative_degrees));
    const int p = static_cast<int>(std::trunc(previous_degrees));
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (within(d, 70, 110))
        return 91;
    if (within(d, 160, 200))
        return p < 180 ? 179 : 181;
    if (within(d, 250, 290))
        return 269;
    if (within(d, 25, 65))
        return within(p, 45, 224) ? 46 : 44;
    if (within(d, 115, 155))
        return within(p, 135, 314) ? 136 : 134;
    if (within(d, 205, 245))
        return within(p, 45, 224) ? 224 : 226;
    if (within(d, 295, 335))
        return within(p, 135, 314) ? 314 : 316;
    if (within(d, 21, 339))
        return relative_degrees;
    return p <= 179 ? 1 : 359;
}

sprite_direction_t direction_for_facing(float facing_degrees, std::int32_t scheme)
{
    const float f = WrapAngle(facing_degrees, 360.0f);
    const int s = static_cast<int>(std::trunc((f + 22.5f) / 45.0f));
    const int q = static_cast<int>(std::trunc(f / 90.0f));
    const bool left_half = f < 180.0f;
    // Eighth-of-a-turn sectors 0..8 (8 is sector 0 again) to indexes.
    static constexpr int eight_mirrored[9] = {4, 3, 2, 1, 0, 1, 2, 3, 4};
    static constexpr int eight_whole[9] = {4, 5, 6, 7, 0, 1, 2, 3, 4};
    static constexpr int four_whole[4] = {5, 7, 1, 3};
    switch (scheme) {
    case 1:
        return {1, false};
    case 2:
        return {1, left_half};
    case 4:
        return {q == 1 || q == 2 ? 1 : 3, left_half};
    case 8: {
        const int index = eight_mirrored[s];
        return {index, left_half && index != 0 && index != 4};
    }
    case -2:
        return {static_cast<int>(std::trunc(f / 180.0f)) == 1 ? 7 : 1, false};
    case -4:
        return {four_whole[q], false};
    case -8:
        return {eight_whole[s], false};
    default:
        return {0, false};
    }
}

bool is_directional_pattern(const std::string& pattern)
{
    return pattern.size() >= 2 && pattern[pattern.size() - 2] == '%';
}

std::string pattern_with_direction(const std::string& pattern, int index)
{
    return pattern.substr(0, pattern.size() - 2) + std::to_string(index);
}

} // namespace pellis
