#pragma once
// The actions that take conditions away or only show them: a refresh row (kind 5) cures the
// skill's targets or every unit of a side on the floor; a balloon row (kind 6) refreshes the
// condition display over the target.
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::logic {

// Row: the first word the condition to cure (0x80000000 every curable one); integer value 1
// cures the acting unit's side, 2 the other side; with neither only the targets are cured.
class refresh_t final : public action_t, public has_global_after_compute_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
    void global_after_compute(unit_states_t& targets, std::int32_t stage) override;
};

// Row: a non-zero first word refreshes the acting unit's display too.
class balloon_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Whether the unit holds the row's condition (any curable one for 0x80000000).
bool needs_cure(const unit::unit_t& unit, const info::skillinf_t& row);
// Takes the action row's condition (or every curable one) from the snapshot's unit; when
// anything went, the change is logged and, with `show`, displayed. True when anything went.
bool cure(action_t& action, unit_state_t& state, bool show);

// The AI's judgement of a kind-5 row against a candidate: 0 fit, 2 unfit.
std::int32_t judge_refresh(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
