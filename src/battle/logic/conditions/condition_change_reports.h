#pragma once
// The report of conditions a unit was given outside an action of its own (a defeated unit's
// passives spreading them): a heading with the unit's name, one line per condition, then the
// unit's condition display, as whole orders or as suborders of an action.
#include "battle/act/action/action.h"
#include "battle/logic/orders/order_makers.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <vector>

namespace orvane::info {
struct conditioninf_t;
}

namespace orvane::battle::logic {

using condition_rows_t = std::vector<const info::conditioninf_t*>;

// Battle text heading the report, with the unit's name.
inline constexpr std::int32_t condition_change_text = 285;

// One line per row with a message: the condition's message on the unit, as one it already had
// when its id is among `held_before` (the unit's passive values before the change).
std::vector<string_t> log_conditions(const unit::unit_t& unit, const condition_rows_t& rows,
                                     const std::vector<std::int32_t>& held_before);

// Log orders in the unit's main chain, then its condition display order.
void push_condition_change(order_list_t& orders, const unit::unit_t& unit, condition_rows_t&& rows,
                           const std::vector<std::int32_t>& held_before);
// The same as log suborders after the action's last mark, then its condition display suborder.
void show_condition_change(act::action_t& action, const unit::unit_t& unit, condition_rows_t&& rows,
                           const std::vector<std::int32_t>& held_before);

// Fills the outcome seams the defeat rules report spread conditions through.
void install_condition_change_reports();

} // namespace orvane::battle::logic
