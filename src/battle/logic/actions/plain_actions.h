#pragma once
// Actions whose rows carry no effect of their own when the skill is used: the mutant row (kind
// 24) and the usage-rate row (kind 65), which is there for the computer's choice of skills.
#include "battle/logic/actions/action.h"

namespace orvane::battle::logic {

class mutant_t final : public action_t {
public:
    using action_t::action_t;
};

class usage_rate_t final : public action_t {
public:
    using action_t::action_t;
};

} // namespace orvane::battle::logic
