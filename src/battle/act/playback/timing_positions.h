#pragma once
// Positions 1 to 11 of an action's timing record, by number, as the motion data's parts name
// them.
#include "battle/act/playback/timeline.h"

#include <cstddef>

namespace orvane::battle::act {

inline double& pos(timing_t& timing, std::size_t n)
{
    return timing.positions[n - 1];
}
inline double pos(const timing_t& timing, std::size_t n)
{
    return timing.positions[n - 1];
}

} // namespace orvane::battle::act
