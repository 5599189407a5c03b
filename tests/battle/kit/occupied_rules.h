#pragma once
// A free-spot test for the population tests: a cell is free unless a unit or a floor object
// covers it. The spiral search takes the first such cell of the game's spiral order for the rows
// named in `spiral_rows` and finds nothing for any other (so the valets stay off the floor).
#include "battle/logic/commands/rules_port.h"
#include "battle/stratum/spiral_offsets.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"

#include <optional>
#include <set>

namespace orvane::test {

struct occupied_rules_t : battle::logic::rules_port_t {
    static bool covers(const stratum::cell_box& area, stratum::cell_pos cell)
    {
        return cell.x >= area.x0 && cell.x < area.x1 && cell.y >= area.y0 && cell.y < area.y1;
    }
    bool is_free_spot(stratum::cell_pos position, const battle::logic::placement_request_t& request) override
    {
        for (const auto& [serial, object] : request.system->units)
            if (covers(object->place(), position))
                return false;
        for (const auto& entry : request.system->lowers.entries)
            if (covers(entry.lower->place(), position))
                return false;
        return true;
    }
    battle::logic::cell_search_t find_spiral_cell(stratum::cell_pos origin, std::int32_t direction,
                                                  const battle::logic::placement_request_t& request,
                                                  std::optional<stratum::grid_point> /*reference*/) override
    {
        if (!spiral_rows.contains(request.id))
            return {origin, false};
        for (std::int32_t n = 0; n < spiral_limit; ++n)
            if (const stratum::cell_pos cell = stratum::spiral_cell(origin, n, direction);
                stratum::to_grid_no(cell) != stratum::no_cell && is_free_spot(cell, request))
                return {cell, true};
        return {origin, false};
    }
    static constexpr std::int32_t spiral_limit = 200;
    std::set<std::int32_t> spiral_rows;
};

} // namespace orvane::test
