#pragma once
// Which picture a flat puppet shows for its facing: a motion exists as up to five view labels
// (view digits 0-4); the other directions are drawn as mirror images, with hysteresis where a
// motion has fewer views.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::puppet {

struct facing_t {
    // 4: views 0-4; 2: views 1 and 3; 3: views 0, 2 and 4; 1: view 0 alone; 0: no view labels.
    std::int32_t mode = 0;
    std::int32_t view = -1; // the digit chosen last, -1 for none yet (also after a mode change)
    bool flip = false;      // shown mirrored; also the memory of the hysteresis
};

// Label schemes: 0 names the views N_0 ... N_4, 1 names them N_00 ... N_04.
inline constexpr std::int32_t label_scheme_short = 0;
inline constexpr std::int32_t label_scheme_long = 1;

// The view label of a motion, formatted into a 256-character buffer as the sprites name their
// labels; false (an empty text) when the name does not fit.
bool format_label(char (&out)[256], std::string_view name, std::int32_t scheme, std::int32_t digit);
// The same as a string, as the characters name their animations.
std::string format_label(std::string_view name, std::int32_t scheme, std::int32_t digit);

// The mode from which of the five views exist; a different mode than the current one resets the
// view index.
std::int32_t choose_facing_mode(const std::array<bool, 5>& views);
void set_facing_mode(facing_t& facing, std::int32_t mode);

// The view index and flip for a direction and tilt (radians), computed in single precision;
// answers the flip.
bool update_facing(facing_t& facing, float direction, float tilt);

} // namespace orvane::puppet
