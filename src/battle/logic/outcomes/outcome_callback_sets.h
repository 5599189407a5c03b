#pragma once
// The callback sets that decide where an outcome's consequences go: the order form appends whole
// orders to a turn's order list, the suborder form suborders to the action being presented.
// Each set keeps a copy of what it is built over, whose lists and units it borrows.
#include "battle/logic/outcomes/outcome_bodies.h"

namespace orvane::battle::logic {

outcome_callbacks_t order_form_callbacks(const order_outcome_t& outcome);
outcome_callbacks_t suborder_form_callbacks(const action_outcome_t& outcome);

} // namespace orvane::battle::logic
