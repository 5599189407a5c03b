#pragma once
// What the outcome reports ask of rules that live elsewhere: a level raised by an ended
// condition and the departures of a companion or an enemy that darkness sends away. Their owners
// install them; an empty member raises nothing and announces nothing (false).
#include "battle/logic/order_makers.h"
#include "data/level_record.h"
#include "foundation/rc_string.h"

#include <cstdint>
#include <functional>

namespace orvane::battle::logic {

// A level change: the text that fills the message's "<str>", the result, and whether the level
// moved.
struct level_raise_t {
    string_t text;
    data::level_result_t result;
    bool changed = false;
};

struct outcome_seams_t {
    // Raises the unit by `levels`; its HP follows the new maximum.
    std::function<level_raise_t(unit::unit_t& unit, std::int32_t levels)> raise_unit_level;
    // A companion (`announce_darkness`) or an enemy (`announce_darkness_alt`) leaves the floor;
    // answers whether the outcome's other steps are skipped.
    std::function<bool(unit::unit_t& unit, order_list_t& orders)> announce_darkness;
    std::function<bool(unit::unit_t& unit, order_list_t& orders)> announce_darkness_alt;
};

outcome_seams_t& outcome_seams();

} // namespace orvane::battle::logic
