#pragma once
// An upkeep record applied to its unit: the HP change, one number per reported amount and, when
// the unit falls below 1 HP, its death (log line, last words, death motion). The unit that dies
// leaves the battle's unit map before any of its death orders is made.
#include "battle/logic/commands/turn_step_records.h"

#include <memory>
#include <vector>

namespace orvane::battle::act {
class order_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// Whether the unit still stands in its battle's unit map: one that died earlier in the turn is
// reported no more.
bool still_on_floor(const unit::unit_t& unit);

// True when the unit died. A unit no longer on the floor gets nothing and does not die again.
bool apply_vital_change(order_list_t& out, unit::unit_t& unit, upkeep_t& record, const unit::unit_t* acting);

} // namespace orvane::battle::logic
