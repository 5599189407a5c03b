#pragma once
// The level change (kind 8) of computer-controlled units, and the level change itself that the
// outcome log shares.
#include "battle/logic/actions/action.h"
#include "foundation/text/rc_string.h"

#include <cstdint>

namespace orvane::battle::logic {

struct level_outcome_t {
    string_t message;          // battle text 3 (up) or 4 (down) with the unit's name; empty without a change
    std::int32_t levels = 0;   // how many levels the unit went up (negative: down)
    bool changed = false;
};

// The unit's level by `delta`, at least 1; hit points follow a maximum that grew by whole points.
level_outcome_t change_level(unit::unit_t& unit, std::int32_t delta);

// Row: the level change for a target of side class 0 (first word), 1 and 2 (integer values 0 and 1).
class level_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;

private:
    std::int32_t change_for(const unit::unit_t& unit) const;
};

} // namespace orvane::battle::logic
