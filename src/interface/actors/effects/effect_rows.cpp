#include "interface/actors/effects/effect_rows.h"

#include "battle/stratum/grid_world.h"
#include "interface/actors/rows/table_rows.h"

#include <cmath>

namespace orvane::Interface {

fld_check_t check_effect_rows(std::span<const std::uint8_t> image, const char* name)
{
    return check_whole_rows(image, name, sizeof(effectinf_t));
}

void effect_rows_table_t::load()
{
    install(load_whole_rows<effectinf_t>(name_));
}

effect_rows_table_t& effect_rows()
{
    static effect_rows_table_t table;
    return table;
}

const effectinf_t* find_effectinf(std::int32_t id)
{
    return effect_rows().find(id);
}

std::array<double, 4> effect_row_timing(std::int32_t row_id, const stratum::cell_box& source,
                                        const stratum::grid_point& target)
{
    const effectinf_t* row = find_effectinf(row_id);
    if (!row)
        return {};
    std::array<double, 4> times{row->times[0], row->times[1], row->times[2], row->times[3]};
    if ((row->flags & effectinf_t::distance_times_flag) == 0)
        return times;
    const D3DXVECTOR3 way = stratum::point_to_world(target) - stratum::point_to_world(stratum::cell_center(source));
    const double cells = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z) / stratum::world_units_per_cell;
    const double travel = times[0] * cells;
    return {travel, times[1] + travel, times[2] + travel, times[3] + travel};
}

} // namespace orvane::Interface
