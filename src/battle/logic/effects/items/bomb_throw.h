#pragma once
// The bomb throw (kind 45): the acting unit throws units of one kind onto free room cells, the
// nearest first, keeping them off the cells beside inert units and beside each other where it
// can. The new units are announced like called enemies; the order records each throw so that
// the presentation can fly the units from the thrower to their cells.
#include "battle/logic/effects/companions/monster_calls.h"

#include <cstdint>

namespace orvane::battle::logic {

// Row: the unit id (param), the lowest and highest number of throws (first and second value; a
// single number when the lowest is not below the highest), the judge's limit of inert foes
// (third) and the nearest distance (fourth): nearer cells count as that far.
class take_bomb_t final : public base_call_t, public has_global_before_compute_t {
public:
    using base_call_t::base_call_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// 0 (use) unless more living inert foes stand on the floor than the row's limit (unset: none),
// then 2.
std::int32_t judge_take_bomb(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
