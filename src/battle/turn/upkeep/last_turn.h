#pragma once
// The countdown step of the floor-wide states.
#include <cstdint>

namespace orvane::battle {

// One turn less; true when none is left. A count of 1, 0 or below ends now (and never wraps).
inline bool last_turn(std::int32_t& turns)
{
    if (turns > 1) {
        --turns;
        return false;
    }
    turns = 0;
    return true;
}

} // namespace orvane::battle
