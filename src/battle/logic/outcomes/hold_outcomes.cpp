#include "battle/logic/outcomes/hold_outcomes.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/outcomes/condition_outcomes.h"
#include "battle/unit/unit.h"
#include "data/rules/passives.h"

namespace orvane::battle::logic {

namespace {

// The ids the unit held before its hold came off; none when it held nobody.
condition_ids_t end_hold(unit::unit_t& unit)
{
    if (data::passive_values(unit.stored_passives(), condition::hold).empty())
        return {};
    return unit.remove_passive(condition::hold).previous;
}

} // namespace

void apply_passive_outcome(order_list_t& orders, unit::unit_t& unit, const unit::unit_t* acting)
{
    const condition_ids_t before = end_hold(unit);
    if (!before.empty())
        apply_outcome(orders, unit, before, unit.passive_values(), {condition::hold}, acting);
}

void apply_passive_outcome_so(act::action_t& action, unit::unit_t& unit)
{
    const condition_ids_t before = end_hold(unit);
    if (!before.empty())
        apply_outcome_so(action, unit, before, unit.passive_values(), {condition::hold}, 0, cl_default);
}

} // namespace orvane::battle::logic
