#pragma once
// The draws the floor population shares: a count from a (minimum, maximum) byte pair and one
// weighted pick, both from one of the battle's generators.
#include "battle/stratum/grid.h"
#include "battle/system/world/run_seeds.h"
#include "foundation/runtime/random.h"

#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

namespace orvane::info {
struct floorinf_t;
struct unitinf_t;
} // namespace orvane::info

namespace orvane::battle {

class system_t;

// The minimum when it is not below the maximum, else a uniform integer of [minimum, maximum].
std::int32_t draw_count(battle_generator_t& generator, std::int8_t minimum, std::int8_t maximum);

template <class Value>
double total_weight(std::span<const weighted_entry_t<Value>> entries)
{
    return std::accumulate(entries.begin(), entries.end(), 0.0,
                           [](double sum, const weighted_entry_t<Value>& entry) { return sum + entry.weight; });
}

using weighted_rows_t = std::vector<weighted_entry_t<const info::unitinf_t*>>;

// The candidate cells of the rooms (or with `corridors` of the corridors only; both: the whole
// floor) with a margin of `radius` around the player.
std::vector<stratum::grid_no> population_cells(system_t& system, std::int32_t radius, bool rooms, bool corridors);

// Takes the cell's last occurrence out of a candidate list, so that the next placement does not
// reuse it.
void take_cell(std::vector<stratum::grid_no>& cells, stratum::cell_pos position);

// The rooms of the floor's layout; 0 without a floor.
std::uint32_t floor_room_count(const system_t& system);

// The keys of the population tables: the floor's level, its row's serial and the difficulty id.
std::int32_t floor_level(const system_t& system);
std::int32_t floor_serial(const system_t& system);
std::int32_t difficulty_id(const system_t& system);

// The rows of the floor's fixed ids (of the drop tables) that the filter takes, in order.
std::vector<const info::unitinf_t*> fixed_rows(const system_t& system, bool (*takes)(const info::unitinf_t& row));

} // namespace orvane::battle
