#pragma once
// The oust (kind 23): the target's transferable passive entries (enchantments) move to the
// acting unit.
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::logic {

// The target is not inert and holds an entry the user may take: a transferable one, and for a
// companion user one that is not kept from companions.
bool oust_eligible(const unit::unit_t& user, const unit::unit_t& target);

class oust_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;

private:
    void announce_gains(const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after);
};

// The AI's judgement of a kind-23 row: 0 use, 2 not suitable.
std::int32_t judge_oust(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
