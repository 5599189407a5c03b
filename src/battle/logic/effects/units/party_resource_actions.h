#pragma once
// The effects on the party's gauges and the run record: lowering TP (kind 26), adding TP once a
// target was hurt (58), the run's vital bonuses (80), the hunger counter (83) and handing a
// follow-up skill over to the command heap (84).
#include "battle/logic/actions/action.h"

#include <cstdint>

namespace orvane::battle::logic {

// Row: the stat code (first word, 12 tests the acting unit's resistance, 25 the target's) and
// the amount taken away (real 0).
class down_mtg_t final : public action_t {
public:
    using action_t::action_t;

    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// Row: the amount (first word) added to the party's TP by the first party target, or the player.
class add_tp_t final : public action_t, public has_global_after_compute_t {
public:
    using action_t::action_t;

    bool run(act::subject_t&, unit_state_t&) override { return false; }
    void global_after_compute(unit_states_t& targets, std::int32_t stage) override;
};

// Row: the change of the run's real HP bonus (real 0) and of its whole satiety bonus (first word).
class append_vital_t final : public action_t, public has_is_hit_t {
public:
    using action_t::action_t;

    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;
};

class reset_hunger_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool run(act::subject_t&, unit_state_t&) override { return false; }
    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the follow-up skill's id (first word) and the value queued with it (integer value 0).
class handover_t final : public action_t, public has_global_after_compute_t {
public:
    using action_t::action_t;

    bool run(act::subject_t&, unit_state_t&) override { return false; }
    void global_after_compute(unit_states_t& targets, std::int32_t stage) override;
};

} // namespace orvane::battle::logic
