#pragma once
// The repair (kind 3): adds to a unit's hit points or to one of the party's gauges by the row's
// amount, and the computer's test whether a repair row is worth using on a candidate.
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::logic {

// Row: the changed stat code (integer value 0), the base code (value 1; 27 adds the value's
// maximum instead), the multiplier, addend and factor (reals 0-2) of (a x base + b) x c.
class repair_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Whether the user should repair the candidate with the row: how far the row's value is from
// its maximum, against btConfig 34-37, decided by one draw of the user's spare stream.
bool judge_repair_need(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);
// 0 use, 2 not suitable.
std::int32_t judge_repair(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
