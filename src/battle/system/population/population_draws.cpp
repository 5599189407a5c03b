#include "battle/system/population/population_draws.h"

#include "battle/stratum/stratum.h"
#include "battle/system/population/placement.h"
#include "battle/system/world/system.h"
#include "data/rules/drops.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>

namespace orvane::battle {

std::int32_t draw_count(battle_generator_t& generator, std::int8_t minimum, std::int8_t maximum)
{
    if (minimum >= maximum)
        return minimum;
    return minimum + std::int32_t(uniform_below(generator, std::uint32_t(maximum - minimum + 1)));
}

std::vector<stratum::grid_no> population_cells(system_t& system, std::int32_t radius, bool rooms, bool corridors)
{
    candidate_options_t options;
    options.radius = radius;
    options.rooms_only = rooms;
    options.corridors_only = corridors;
    return candidate_cells(system, options);
}

void take_cell(std::vector<stratum::grid_no>& cells, stratum::cell_pos position)
{
    const auto taken = std::find(cells.rbegin(), cells.rend(), stratum::to_grid_no(position));
    if (taken != cells.rend())
        cells.erase(std::next(taken).base());
}

std::uint32_t floor_room_count(const system_t& system)
{
    const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
    return floor ? floor->room_count : 0;
}

std::int32_t floor_level(const system_t& system)
{
    return system.floor_info ? system.floor_info->floor_extra : 0;
}

std::int32_t floor_serial(const system_t& system)
{
    return system.floor_info && system.floor_info->floor_row ? system.floor_info->floor_row->serial : 0;
}

std::int32_t difficulty_id(const system_t& system)
{
    return system.difficulty ? system.difficulty->id : 0;
}

std::vector<const info::unitinf_t*> fixed_rows(const system_t& system, bool (*takes)(const info::unitinf_t& row))
{
    std::vector<const info::unitinf_t*> rows;
    for (const std::int32_t id : info::fixed_items_for_level(difficulty_id(system), floor_level(system)))
        if (const info::unitinf_t* row = info::find_unitinf(id); row && takes(*row))
            rows.push_back(row);
    return rows;
}

} // namespace orvane::battle
