#pragma once
// Where an enemy patrolling a room heads: a cell in the quadrant a quarter turn from its own,
// in the sense of the patrol's sign, jittered by one cell and kept inside the room's box.
#include "battle/stratum/grid.h"
#include "foundation/runtime/random.h"

#include <cstdint>

namespace orvane::battle::logic {

// Two draws from `random`: the x jitter, then the y jitter.
stratum::cell_pos patrol_goal(const stratum::cell_box& room, stratum::cell_pos own, std::int32_t sense,
                              Xorshift::xorshift_t<64>& random);

} // namespace orvane::battle::logic
