#pragma once
// The take (kind 62): money moves between the party's purse and a unit. A foe pockets what it
// takes and then makes off; the party's purse never passes its cap.
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::logic {

// How much more money the unit may hold: for a party unit up to the cap, for a foe up to the
// int range of its purse (unbounded while it has none), else nothing.
std::int32_t money_room(const unit::unit_t& unit);
// The user may take from the target: a foe or companion user, a target that is neither inert nor
// a companion, room left, and a foe user whose purse is still empty.
bool take_possible(const unit::unit_t& user, const unit::unit_t& target);
// The row gives an amount for the target's level and the target holds money.
bool take_has_money(const unit::unit_t& target, const info::skillinf_t& row);

// Row: the amount rule (mode, fixed amount, factor).
class take_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;

private:
    // Credits what was taken to the acting unit; false when it gained nothing.
    bool give_money(unit_state_t& target, std::int32_t amount);
    void refuse(const unit::unit_t& target);
};

// The AI's judgement of a kind-62 row: 0 use, 1 not now.
std::int32_t judge_take(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
