#pragma once
// Steps the rules left to be repeated after a command, and units still to be put on their
// cells; the floor controller carries them out before the next command.
#include "battle/stratum/grid.h"

#include <cstdint>
#include <map>

namespace orvane::battle {

struct repeat_request_t {
    std::int32_t count = 0;
    bool moved = false;
    stratum::cell_pos last_cell = stratum::unset_cell_pos;
    std::map<std::uint32_t, stratum::cell_pos> placements; // unit serial -> target cell
};

} // namespace orvane::battle
