#pragma once
// The working state of one range target computation, shared by its reach phase
// (range_targets.cpp) and its area phase (range_areas.cpp).
#include "battle/logic/ranges/range_targets.h"

#include <optional>

namespace orvane::battle::logic {

struct range_work_t {
    const range_use_t& use;
    const unit::passive_view_t& passives; // the user's
    target_context_t context;
    range_request_t request;
    stratum::grid_point centre; // of the user's footprint
    range_targets_t result;
    stratum::cell_box target_box;
    bool target_fixed = false;
    bool front_rule = false; // the user has passive kind 26, and both switches are on

    shared_units_t units_on(std::span<const stratum::cell_pos> cells, bool every_side) const
    {
        return units_on_cells(context, cells, every_side);
    }
    // The units on the reach cells by the skill's rule, found once for a projectile's aim and its
    // areas. Only for a reach that still has the cells it had when first asked (the areas that
    // change them, the whole floor's and the random cells, ask `units_on` after the change).
    const shared_units_t& units_on_reach()
    {
        if (!reach_units)
            reach_units = units_on(result.reach, false);
        return *reach_units;
    }
    std::optional<shared_units_t> reach_units;
    float distance_to_user(stratum::cell_pos cell) const;
    // The fixed target box, the one reach cell, or a random one of the nearest reach cells (the
    // farthest in projectile or run-to-wall mode); the target box for an empty reach.
    stratum::cell_box choose_target_cell() const;
};

// Phase B: the area rule turns the reach into candidate targets.
void add_area_hits(range_work_t& work);

// What a range use may find wrong, each logged once per id and width until the range table is
// reset (a hot path must not flood the log).
enum class range_fault : std::int32_t { no_reach_row, unknown_area, user_off_floor };
void report_range_fault(range_fault fault, std::int32_t id, std::int32_t width);

} // namespace orvane::battle::logic
