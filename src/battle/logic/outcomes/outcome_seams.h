#pragma once
// What the outcome reports ask of rules that live elsewhere: the departures of a companion or an
// enemy that darkness sends away, and the report of the conditions a defeat spread. Their owners
// install them; an empty member announces nothing (false) and reports nothing.
#include "battle/act/action/action.h"
#include "battle/logic/orders/order_makers.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::info {
struct conditioninf_t;
}

namespace orvane::battle::logic {

struct outcome_seams_t {
    // A companion (`announce_darkness`) or an enemy (`announce_darkness_alt`) leaves the floor;
    // answers whether the outcome's other steps are skipped.
    std::function<bool(unit::unit_t& unit, order_list_t& orders)> announce_darkness;
    std::function<bool(unit::unit_t& unit, order_list_t& orders)> announce_darkness_alt;
    // The conditions a defeated unit's passives gave the target (rows in table order, handed
    // over), with its passive values before the first and now: as orders or as suborders.
    using condition_rows_t = std::vector<const info::conditioninf_t*>;
    std::function<void(order_list_t& orders, unit::unit_t& victim, unit::unit_t& target, condition_rows_t&& rows,
                       const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after)>
        push_condition_change;
    std::function<void(act::action_t& action, unit::unit_t& victim, unit::unit_t& target, condition_rows_t&& rows,
                       const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after)>
        show_condition_change;
};

outcome_seams_t& outcome_seams();

} // namespace orvane::battle::logic
