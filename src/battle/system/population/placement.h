#pragma once
// Where something new goes on a floor when nobody gave it a cell: a shuffled list of candidate
// cells away from the player and the room exits, walked from the back until the rules' free-spot
// test accepts a cell, preferring the room with the fewest things of its sort. The result is
// random but follows from the battle's generators alone.
#include "battle/stratum/grid.h"
#include "battle/stratum/room_queries.h"
#include "battle/system/world/run_seeds.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle {

class system_t;

// A candidate list holds at least this many cells or none.
inline constexpr std::size_t fewest_candidates = 10;

struct candidate_options_t {
    std::int32_t radius = 0; // margin kept around the player's area; 0 none
    bool exclude_player_room = false;
    bool corridors_only = false; // ignored with rooms_only
    bool rooms_only = false;
    std::optional<stratum::cell_box> exclusion_box;
};

// What a candidate list is made from besides the floor.
struct candidate_units_t {
    std::optional<stratum::cell_box> player_area;
    std::span<const stratum::cell_box> unit_areas; // every unit's, the player's among them
};

// Occupied cells first, free cells last, each group shuffled with a copy of `locate` advanced
// one step (the caller's generator is not touched). Empty below fewest_candidates cells.
std::vector<stratum::grid_no> candidate_cells(const stratum::floor_view_t& floor, const candidate_options_t& options,
                                              const candidate_units_t& units, battle_generator_t locate);
// Over the battle's floor, units and `rng_locate`.
std::vector<stratum::grid_no> candidate_cells(system_t& system, const candidate_options_t& options);

// A direction of 8 or more is drawn from `rng_locate`, also when nothing fits. A given position
// is kept. Otherwise, with three rooms or more and the chance won on `rng_reloc`, the cells of
// the least-populated rooms are tried first; then every candidate, from the back.
bool choose_spot(system_t& system, const info::unitinf_t& row, stratum::cell_pos& position, std::int32_t& direction,
                 std::span<const stratum::grid_no> candidates, double room_spread_chance);

// The facing first (3 or 5 for rows that face sideways), then, without a position, a spot among
// the room cells.
bool choose_position(system_t& system, const info::unitinf_t& row, stratum::cell_pos& position,
                     std::int32_t& direction, std::int32_t radius, bool exclude_player_room,
                     double room_spread_chance);

// The rules' free-cell search: the room cells outside `excluded` (and off the room exits), no
// margin around the player; empty below fewest_candidates cells.
std::vector<stratum::grid_no> free_cells_in_area(system_t& system, const std::optional<stratum::cell_box>& excluded);

// A cell of `cells` where the row fits, walked from the back without the room spread; the
// direction is drawn as choose_spot draws it. False leaves `cell` unset.
bool pick_free_cell(system_t& system, const info::unitinf_t& row, stratum::cell_pos& cell, std::int32_t& direction,
                    std::span<const stratum::grid_no> cells);

} // namespace orvane::battle
