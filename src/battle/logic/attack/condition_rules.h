#pragma once
// The rolls that decide whether a condition lands: the giver's chance (each action's `roll`),
// the target's resistance, the reflection back onto the giver, and what a unit may take at all.
#include "battle/logic/actions/action.h"
#include "foundation/runtime/random.h"

#include <cstdint>
#include <map>
#include <optional>

namespace orvane::battle::logic {

// An action that gives conditions. `roll` answers 1 when the condition lands for certain, 0
// when the resistance roll decides and -1 when it fails; the base leaves it to the resistance.
class base_add_condition_t : public action_t {
public:
    using action_t::action_t;
    virtual std::int32_t roll(unit_state_t& target, const info::conditioninf_t& condition);
};

// 0 for a unit without foe bits, 2 for a strong foe, 1 for other foes.
std::int32_t target_class(const unit::unit_t& unit);
// The dungeon run's side stream of the unit: the second for foes.
Xorshift::xorshift_t<32>& side_stream(const unit::unit_t& unit);
// Whether the two units are on the same side: both foes or neither.
bool same_side(const unit::unit_t& a, const unit::unit_t& b);

// 0 the condition stays with the target, 1 the target turns it back for certain (passive kind
// 101), 2 by its kind-137 chance; asked once per target.
std::int32_t roll_reflect(action_t& action, unit_state_t& target);
bool can_take_condition(const unit::unit_t& target, const info::conditioninf_t& condition);
// Whether a condition the unit holds asks to keep units within its reach.
bool holds_condition_in_reach(const unit::unit_t& unit);
// True when the condition lands; `use_roll` asks the action's roll first.
bool resist_test(base_add_condition_t& action, unit_state_t& target, const info::conditioninf_t& condition,
                 bool use_roll);
// `can_take_condition` and then the resistance, answered once per target through `hit_memo`.
bool lands_on(base_add_condition_t& action, std::map<const unit::unit_t*, std::int32_t>& hit_memo,
              unit_state_t& target, const info::conditioninf_t& condition);

// Where in the party's inventory the worn item of kind 7 lies that takes condition 20 for the
// unit (a party unit's race wears it; its plus value must stay above -btConfig 10); none else.
std::optional<std::size_t> absorbing_item(const unit::unit_t& unit);

// The condition row of an id, or null with one log line per id that no row holds.
const info::conditioninf_t* condition_row(std::int32_t id);

} // namespace orvane::battle::logic
