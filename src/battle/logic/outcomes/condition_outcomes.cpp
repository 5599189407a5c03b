#include "battle/logic/outcomes/condition_outcomes.h"

#include "battle/logic/commands/unit_state.h"
#include "battle/logic/outcomes/outcome_callback_sets.h"

namespace orvane::battle::logic {

void apply_outcome(order_list_t& orders, unit::unit_t& unit, const condition_ids_t& before,
                   const condition_ids_t& after, const condition_skip_t& skip, const unit::unit_t* acting)
{
    const order_outcome_t outcome{orders, unit, acting};
    compose_outcome_log(unit, before, after, skip, 0, order_form_callbacks(outcome));
}

void apply_outcome_so(act::action_t& action, unit::unit_t& unit, const condition_ids_t& before,
                      const condition_ids_t& after, const condition_skip_t& skip, std::uint8_t variant,
                      CL_TIMING default_timing)
{
    const action_outcome_t outcome{action, unit, default_timing};
    compose_outcome_log(unit, before, after, skip, variant, suborder_form_callbacks(outcome));
}

void apply_subject_outcome_so(act::action_t& action, unit_state_t& state, const condition_ids_t& before,
                              const condition_ids_t& after, const condition_skip_t& skip, std::uint8_t variant,
                              CL_TIMING default_timing)
{
    state.condition_changed = true;
    apply_outcome_so(action, *state.unit, before, after, skip, variant, default_timing);
}

} // namespace orvane::battle::logic
