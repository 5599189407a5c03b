#pragma once
// What the outcome reports ask of rules that live elsewhere: the departures of a companion or an
// enemy that darkness sends away. Their owner installs them; an empty member announces nothing
// (false).
#include "battle/logic/order_makers.h"

#include <functional>

namespace orvane::battle::logic {

struct outcome_seams_t {
    // A companion (`announce_darkness`) or an enemy (`announce_darkness_alt`) leaves the floor;
    // answers whether the outcome's other steps are skipped.
    std::function<bool(unit::unit_t& unit, order_list_t& orders)> announce_darkness;
    std::function<bool(unit::unit_t& unit, order_list_t& orders)> announce_darkness_alt;
};

outcome_seams_t& outcome_seams();

} // namespace orvane::battle::logic
