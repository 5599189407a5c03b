#pragma once
// A free-spot test for the population tests: a cell is free unless a unit or a floor object
// covers it.
#include "battle/logic/rules_port.h"
#include "battle/system/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"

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
};

} // namespace orvane::test
