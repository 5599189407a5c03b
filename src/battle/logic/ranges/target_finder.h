#pragma once
// The units near a region that one skill use may aim at, gathered once and tested once each, for
// a computation that asks about many small sets of cells in it (the area around each reach cell).
#include "battle/logic/ranges/target_tests.h"
#include "foundation/types/scratch_list.h"

#include <optional>

namespace orvane::battle::logic {

class target_finder_t {
public:
    // The units whose boxes may meet the region's cells; every unit for no region.
    target_finder_t(const target_context_t& context, bool every_side, const std::optional<cell_bounds_t>& region);

    // Maps, over the centres' bounds (`cell_bounds` of them), the centres whose area (the shape's
    // bounds laid around the centre) a unit that may be aimed at meets, and those such a unit
    // stands on. Every unit whose box meets some centre's area is asked its HP and rule now, as
    // `on_cells` would ask it. Centres spread too far apart are not mapped: every centre may then
    // find units.
    void map_centres(std::span<const stratum::cell_pos> centres, const cell_bounds_t& bounds,
                     const cell_bounds_t& shape);
    // False only for a mapped centre whose area nobody that may be aimed at meets.
    bool may_find_at(stratum::cell_pos centre) const { return has_mark(centre, area_met); }
    // False only for a mapped centre on which nobody that may be aimed at stands.
    bool may_stand_on(stratum::cell_pos centre) const { return has_mark(centre, stood_on); }

    // `units_on_cells` for cells sorted by (y, x) inside the region: the same units in the same
    // order, each unit's HP and rule asked once, when its box first meets some cells asked about.
    shared_units_t on_cells(std::span<const stratum::cell_pos> cells);

private:
    struct candidate_t {
        unit::unit_t* unit = nullptr;
        std::optional<bool> aimable;
    };
    enum centre_mark : std::uint8_t { centre = 1, area_met = 2, stood_on = 4 };

    bool aimable(candidate_t& candidate);
    bool has_mark(stratum::cell_pos at, centre_mark mark) const
    {
        if (!mapped_)
            return true;
        const cell_bounds_t& bounds = *mapped_;
        if (at.x < bounds.x0 || at.x > bounds.x1 || at.y < bounds.y0 || at.y > bounds.y1)
            return false;
        const std::size_t index = std::size_t((at.y - bounds.y0) * (bounds.x1 - bounds.x0 + 1) + (at.x - bounds.x0));
        return ((*marks_)[index] & mark) != 0;
    }

    const target_context_t& context_;
    std::int32_t rule_ = 0;
    scratch_list_t<candidate_t> candidates_; // in the unit map's order
    std::optional<cell_bounds_t> mapped_;    // the centres' bounds, when mapped
    scratch_list_t<std::uint8_t> marks_;     // centre marks, row by row over the mapped bounds
};

} // namespace orvane::battle::logic
