#pragma once
// The tests and orders with which target selection narrows its lists of cells, units and
// weighted targets, and the direction sector they share. Removal keeps the order of what stays;
// "first" is the first in list order.
#include "battle/logic/ranges/target_tests.h"

#include <functional>
#include <map>

namespace orvane::battle::logic {

// The direction (0 north, clockwise) of the box's centre seen from the point, halves to even;
// -1 when the centre is the point.
stratum::direction direction_sector(const stratum::cell_box& box, stratum::grid_point reference);

// The first id whose skill row is a basic skill that may be chosen (byte 84 bit 5, with byte 84
// bit 7 or byte 80 bit 6); null for none.
const info::skillinf_t* first_usable_skill(std::span<const std::int32_t> skill_ids);

// Cells.
void remove_box(cell_list_t& cells, const stratum::cell_box& box);
void keep_box(cell_list_t& cells, const stratum::cell_box& box);
// Ascending squared distance (in floats) to the point; equal distances in no particular order.
void sort_by_distance_to(cell_list_t& cells, stratum::grid_point point);

// Units; empty entries go wherever units are removed. Units are compared by id.
void keep_one_direction(shared_units_t& units, stratum::grid_point reference, std::int32_t sector);
void remove_unit(shared_units_t& units, const unit::unit_t& unit);
void keep_unit(shared_units_t& units, const unit::unit_t& unit);
std::shared_ptr<unit::unit_t> first_other_unit(const shared_units_t& units, const unit::unit_t& unit);
std::shared_ptr<unit::unit_t> first_same_unit(const shared_units_t& units, const unit::unit_t& unit);
// Neither holding nor held.
std::shared_ptr<unit::unit_t> first_free_unit(const shared_units_t& units);
// Removes the units holding a kind-121 passive of the key with the value, and adds the cells of
// their boxes to the set (kept sorted by (y, x) without duplicates).
void drop_kind121_units(shared_units_t& units, std::int32_t key, std::int32_t value, cell_list_t& cell_set);
// Ascending rank of the unit's data row; rows without a rank last; equal ranks keep their order.
void order_by_warp_rank(shared_units_t& units, const std::map<std::int32_t, std::int32_t>& ranks);

// Which unit a chooser prefers: one the acting unit's skills can affect, then one in the wanted
// sector, then the one nearer by area distance; a complete tie keeps the earlier.
struct unit_preference_t {
    std::function<bool(const unit::unit_t&)> applicable;
    stratum::grid_point reference;
    std::int32_t sector = -1;
    stratum::cell_box reference_box{};
};
std::shared_ptr<unit::unit_t> preferred_unit(const shared_units_t& units, const unit_preference_t& preference);

// The fewest king's steps between a corner cell of each box; a box inside a larger one is not at
// distance 0 unless they share a corner.
std::int32_t area_distance(const stratum::cell_box& a, const stratum::cell_box& b);

// Weighted targets: a key (a cell or an id), its weight and the units it covers.
struct weighted_target_t {
    std::int32_t key = 0;
    std::int32_t weight = 0;
    shared_units_t units;
};
using weighted_targets_t = std::vector<weighted_target_t>;
void keep_one_key(weighted_targets_t& targets, std::int32_t key);
void keep_weighted(weighted_targets_t& targets); // weight above 0
const weighted_target_t* first_with_units(std::span<const weighted_target_t> targets);
void drop_unitless(weighted_targets_t& targets);
void keep_crowded(weighted_targets_t& targets, std::size_t least_units);

} // namespace orvane::battle::logic
