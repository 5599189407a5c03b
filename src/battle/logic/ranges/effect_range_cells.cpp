#include "battle/logic/ranges/effect_range_cells.h"

#include "battle/act/playback/range_cells_port.h"
#include "battle/act/playback/views.h"
#include "battle/logic/ranges/range_table.h"

#include <algorithm>
#include <limits>

namespace orvane::battle::logic {

namespace {

std::int32_t shifted_coordinate(std::int32_t origin, std::int32_t offset)
{
    return offset == unread_offset ? offset : std::int32_t(std::uint32_t(origin) + std::uint32_t(offset));
}

} // namespace

cell_list_t effect_range_cells(const data::passive_counts_t& passives, std::int32_t range_id, std::int32_t facing,
                               const stratum::cell_box& box)
{
    const std::int64_t width =
        std::clamp<std::int64_t>(std::int64_t(box.x1) - box.x0, 1, std::numeric_limits<std::int32_t>::max());
    offset_list_t offsets;
    rangeinf_t::offsets(offsets, rangeinf_t::find({range_id, passives, false}, std::int32_t(width)), whole_shape, facing);
    cell_list_t cells;
    cells.reserve(offsets.size());
    for (const stratum::cell_pos offset : offsets)
        cells.push_back({shifted_coordinate(box.x0, offset.x), shifted_coordinate(box.y0, offset.y)});
    sort_by_distance(cells, box);
    return cells;
}

void install_effect_range_cells()
{
    act::install_range_cells([](const act::user_t& user, std::int32_t range_id, std::int32_t facing,
                                const cell_area_t& area) {
        std::vector<std::array<std::int32_t, 2>> points;
        for (const stratum::cell_pos cell :
             effect_range_cells(user.passives_86, range_id, facing, {area[0], area[1], area[2], area[3]}))
            points.push_back({cell.x, cell.y});
        return points;
    });
}

} // namespace orvane::battle::logic
