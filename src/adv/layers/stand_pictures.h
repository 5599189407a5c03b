#pragma once
// Stand pictures: the characters' pictures at a small set of stage positions, placed, moved,
// swapped and removed by `_stand`. They are image layers of kind 1 named "s_...".
#include <cstdint>
#include <optional>
#include <string>

namespace orvane::adv {

// A stage position: fractions of the game area for the picture's centre, its scale and priority.
struct stage_position_t {
    float x = 0, y = 0;
    float scale = 1;
    std::int32_t priority = 0;
};

// Positions 2-10; none for any other number (1 is "where the character stands").
std::optional<stage_position_t> StagePosition(int position);

// The fade of the stand commands: 0 with `AdvEffectEnable` off, during a replay or while
// skipping; 0.3 s for a negative time.
double StandFadeSeconds(double seconds);

// The old scene fading out over `seconds` above the new one (nothing to fade without time).
void CrossFade(double seconds);

// `_stand`: an empty name at position 1 removes every stand picture with one fade; an unknown
// position is refused with one log line.
void Stand(const char* name, int position, double fadeSeconds, int easing);

// Shows `name` at `position` (1: where that character stands, else 3), moving a picture that
// is shown already, replacing the one at the target place; an empty name only removes.
void ShowStand(const std::string& name, int position, double fade, int easing);

} // namespace orvane::adv
