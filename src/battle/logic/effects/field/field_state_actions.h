#pragma once
// The effects that put the whole floor into a timed state: the alert (kind 31) and the silence
// (81) with their ends (52, 82), the loss (56), the poison rain (85), the darkness (72) and the
// stopped world (76). They act once per skill use, before the targets are visited, on the
// battle's world record; the turn flow counts the states down and ends them.
#include "battle/logic/actions/action.h"
#include "battle/system/world/world_state.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::logic {

// What tells the alert from the silence: the world record's slot, the texts and the display.
class alert_like_traits_t {
public:
    using slot_t = std::unique_ptr<world_state_t::timed_state_t>;

    virtual ~alert_like_traits_t() = default;
    virtual std::int32_t set_kind() const = 0;
    virtual std::int32_t clear_kind() const = 0;
    virtual std::int32_t start_text() const = 0;
    virtual std::int32_t extend_text() const = 0;
    virtual std::int32_t end_text() const = 0;
    virtual slot_t& state(system_t& battle) const = 0;
    virtual const slot_t& state(const system_t& battle) const = 0;
    virtual void show(act::action_t& order, bool on) const = 0;
};

// Stateless, one of each for the whole run.
const alert_like_traits_t& alert_traits();
const alert_like_traits_t& anacoustic_traits();

// The harmful field states share the guard (a pre-chosen target object while the command has
// no effect) and the voice of a player-side user who aimed at such an object.
class global_bad_t : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

protected:
    bool refused() const;
    void add_chosen_target_voice();
};

// Row: the duration (first word), the integer value (value 0), an own text (value 1, unset:
// none) and the real value (real 0). Starts the state or extends it, never shortening it.
class alert_like_t : public global_bad_t {
public:
    alert_like_t(const action_context_t& context, const info::skillinf_t& row, const alert_like_traits_t& traits);

    bool global_before_compute(unit_states_t& targets) override;

private:
    const alert_like_traits_t* traits_;
};

class alert_t final : public alert_like_t {
public:
    alert_t(const action_context_t& context, const info::skillinf_t& row);
};

// The silence changes every unit's conditions, so their displays follow.
class anacoustic_t final : public alert_like_t {
public:
    anacoustic_t(const action_context_t& context, const info::skillinf_t& row);

    bool global_before_compute(unit_states_t& targets) override;
};

// Ends the state when there is one; no guard, no text.
class dealert_like_t : public action_t, public has_global_before_compute_t {
public:
    dealert_like_t(const action_context_t& context, const info::skillinf_t& row, const alert_like_traits_t& traits);

    bool global_before_compute(unit_states_t& targets) override;

private:
    const alert_like_traits_t* traits_;
};

class dealert_t final : public dealert_like_t {
public:
    dealert_t(const action_context_t& context, const info::skillinf_t& row);
};

class deanacoustic_t final : public dealert_like_t {
public:
    deanacoustic_t(const action_context_t& context, const info::skillinf_t& row);

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the duration (first word).
class loss_t final : public global_bad_t {
public:
    using global_bad_t::global_bad_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the duration (first word). Every unit stands on the poisoned floor while it rains.
class poison_rain_t final : public global_bad_t {
public:
    using global_bad_t::global_bad_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the darkness level (real 0), replacing any earlier one. Never from a pre-chosen object.
class dark_kfh_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the duration (first word). Never from a pre-chosen object.
class the_world_t final : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;

    bool global_before_compute(unit_states_t& targets) override;
};

// The AI's judgement of such a row for a user and a candidate: 0 use, 2 not suitable. A
// starting state needs a foe user whose reach or wide sight covers a plain candidate; an ending
// one a party user while the state lasts.
std::int32_t judge_alert(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);
std::int32_t judge_anacoustic(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);
std::int32_t judge_dealert(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);
std::int32_t judge_deanacoustic(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);
std::int32_t judge_loss(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);
std::int32_t judge_poison_rain(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
