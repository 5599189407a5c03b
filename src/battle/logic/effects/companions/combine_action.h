#pragma once
// The combination (kind 22): a target joins the first living foe of the partner kind on its
// floor. Gathered, the partner is set down next to it; spawned, both give way to one unit of the
// result kind that takes over their hit points and passives. The computer decides with a chance
// that grows with its turns or with the units' points.
#include "battle/logic/actions/action.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::logic {

struct combine_partners_t {
    bool ok = false; // exactly one partner
    std::vector<std::shared_ptr<unit::unit_t>> units;
};

// The first unit of the floor in id order, other than the unit itself, of the row's partner kind
// (the word at 36) with a foe byte and at least 1 HP; listed when it is no party unit of the
// player's (an npc).
combine_partners_t find_combine_partner(const unit::unit_t& unit, const info::skillinf_t& row);

// `forced` (gather mode only): 0 leaves it to the chance, 1 yes, anything else no. Gather mode
// counts the user's turns (once per turn) and draws on the combine stream; spawn mode draws on it
// by the two units' points when the candidate is an npc.
bool combine_chance(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row,
                    std::int32_t forced);
// 0 use, 2 not now.
std::int32_t judge_combine(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row,
                           std::int32_t forced);

// Row: the mode (the word at 32: 0 gather), the partner kind (36), the result kind (40), the value
// the presentation is handed (44) and the chance's mapping x0, x1, c0, c1 (reals at 52-64).
class combine_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

} // namespace orvane::battle::logic
