#pragma once
// The actions that give conditions: a skill's condition row (kind 4), the conditions an attack
// inflicts through the attacker's passives (kind 28, also the resolver's follow-up), and the
// resolver's reactions to special conditions (60) and to a hug that began (64).
#include "battle/logic/attack/condition_rules.h"

#include <functional>
#include <vector>

namespace orvane::battle::logic {

// Row: the condition id in the first word; integer values 1-3 the turns of target classes 0-2
// (unset: the table's), 4 the strength column; reals 1 and 2 the chance close by and at a
// distance (unset: none), 3 when positive up to that many extra turns.
class condition_t final : public base_add_condition_t, public has_is_hit_t {
public:
    using base_add_condition_t::base_add_condition_t;

    std::int32_t roll(unit_state_t& target, const info::conditioninf_t& condition) override;
    bool is_hit(unit_state_t& target) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;
    // The body of `run` without its hit test (a counter skill's condition rows run it): the
    // reflection onto the acting unit, else the condition on a living target that is not inert.
    bool give_to(act::subject_t& subject, unit_state_t& target);

    // Called right after the line that tells the condition failed on the target.
    std::function<void()> failure_hook;
};

// The acting unit's passive kind-2 entries (an item's, for an item of kind 6 or 7 used with a
// leading row) each give their condition, with their chances per target class; before the
// targets, the acting unit's kind-62 entries give theirs to itself.
class inflict_t final : public base_add_condition_t, public has_global_before_compute_t {
public:
    using base_add_condition_t::base_add_condition_t;

    std::int32_t roll(unit_state_t& target, const info::conditioninf_t& condition) override;
    bool run(act::subject_t& subject, unit_state_t& target) override;
    bool global_before_compute(unit_states_t& targets) override;
    bool marks_effect() const override { return false; }

    info::passiveinf_t entry{}; // the entry being applied
};

// After the targets: units that took a special condition and hold passive kind 114 answer with
// the conditions of those entries.
class bad_condition_t final : public base_add_condition_t, public has_global_after_compute_t {
public:
    using base_add_condition_t::base_add_condition_t;
    void global_after_compute(unit_states_t& targets, std::int32_t stage) override;
};

// After the targets: an acting unit that began a hug takes the conditions of its kind-120 entries.
class hug_condition_t final : public base_add_condition_t, public has_global_after_compute_t {
public:
    using base_add_condition_t::base_add_condition_t;
    void global_after_compute(unit_states_t& targets, std::int32_t stage) override;
};

// Row: integer values 1-3 the conditions offered, the first word their turns. Only a target
// with passive kind 78 takes one: the first of the shuffled conditions that lands.
class greed_t final : public base_add_condition_t {
public:
    using base_add_condition_t::base_add_condition_t;
    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// The target copies the acting unit's conditions that copy to its side.
class copy_conditions_t final : public action_t {
public:
    using action_t::action_t;
    bool run(act::subject_t& subject, unit_state_t& target) override;
};

// The conditions the unit holds whose rows copy to units of the same side (byte 0x33 bit 5) or
// of the other side (bit 6).
std::vector<const info::conditioninf_t*> copyable_conditions(const unit::unit_t& unit, bool to_same_side);

// The AI's judgement of a kind-61 row: 0 when the user holds a copyable condition the candidate
// lacks, else 2.
std::int32_t judge_copy_conditions(const unit::unit_t& user, const unit::unit_t& candidate);

// The unit's condition display in the order: its sorted condition ids and reactions; clears the
// snapshot's condition-added flag.
void emit_condition_display(act::action_t& order, unit_state_t& state);

// The AI's judgement of a kind-4 row against a candidate: 0 fit, 2 unfit.
std::int32_t judge_condition(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
