#pragma once
// The units near a region that one skill use may aim at, gathered once and tested once each, for
// a computation that asks about many small sets of cells in it (the area around each reach cell).
#include "battle/logic/ranges/target_tests.h"

#include <optional>

namespace orvane::battle::logic {

class target_finder_t {
public:
    // The units whose boxes may meet the region's cells; every unit for no region.
    target_finder_t(const target_context_t& context, bool every_side, const std::optional<cell_bounds_t>& region);

    // `units_on_cells` for cells sorted by (y, x) inside the region: the same units in the same
    // order, each unit's HP and rule asked once, when its box first meets some cells asked about.
    shared_units_t on_cells(std::span<const stratum::cell_pos> cells);

private:
    struct candidate_t {
        unit::unit_t* unit = nullptr;
        std::optional<bool> aimable;
    };

    const target_context_t& context_;
    std::int32_t rule_ = 0;
    std::vector<candidate_t> candidates_; // in the unit map's order
};

} // namespace orvane::battle::logic
