#pragma once
// One entry of a skill's range targets: the box it covers, its cells and the units in it.
#include "battle/stratum/grid.h"

#include <memory>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

struct target_entry_t {
    stratum::cell_box box{};
    std::vector<stratum::grid_no> cells;
    std::vector<std::shared_ptr<unit::unit_t>> units; // entries may be null
};

} // namespace orvane::battle::logic
