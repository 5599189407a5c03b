#pragma once
// The entry points of the condition transitions: the order form for the turn flow and the
// battle system, the suborder form for the action being presented.
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/outcomes/condition_transitions.h"

#include <cstdint>

namespace orvane::battle::logic {

class unit_state_t;

// The consequences as whole orders (the hug's end message variant 0); `acting` may be null.
void apply_outcome(order_list_t& orders, unit::unit_t& unit, const condition_ids_t& before,
                   const condition_ids_t& after, const condition_skip_t& skip, const unit::unit_t* acting);
// The consequences as suborders of the action; log lines with timing 0 take `default_timing`.
void apply_outcome_so(act::action_t& action, unit::unit_t& unit, const condition_ids_t& before,
                      const condition_ids_t& after, const condition_skip_t& skip, std::uint8_t variant,
                      CL_TIMING default_timing);
// The same for a target of the resolver, whose conditions are then shown again.
void apply_subject_outcome_so(act::action_t& action, unit_state_t& state, const condition_ids_t& before,
                              const condition_ids_t& after, const condition_skip_t& skip, std::uint8_t variant,
                              CL_TIMING default_timing);

} // namespace orvane::battle::logic
