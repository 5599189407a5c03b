#pragma once
// The attack (effect kind 2): the hit and miss test, the blow or the gang's blows, the outcome on
// the target with its amount line and voices, and the hit reactions.
#include "battle/logic/actions/action.h"
#include "battle/logic/attack/attack_params.h"
#include "battle/logic/attack/damage_stages.h"

#include <cstdint>
#include <vector>

namespace orvane::battle::logic {

// The outcome of one blow as the attack and its reactions see it.
struct blow_outcome_t {
    act::subject_t* subject = nullptr; // the struck unit's
    unit_state_t* target = nullptr;
    unit_state_t* striker = nullptr;
    double damage = 0.0;
    double hp = 0.0; // the struck unit's hit points before the blow
    bool skill_flag = false;
    bool fatal = false;
    bool critical = false;
    bool bonus = false;
    bool reflected = false;
};

class attack_t final : public action_t, public has_is_hit_t, public has_global_before_compute_t {
public:
    attack_t(const action_context_t& context, const info::skillinf_t& row);

    // False for a target that dodged, blocked or swapped sides; else the memoised miss test.
    bool is_hit(unit_state_t& target) override;
    bool execute(act::subject_t& subject, unit_state_t& target, unit_states_t& targets) override;
    // The attacker's visual effect before the strikes.
    bool global_before_compute(unit_states_t& targets) override;
    bool marks_effect() const override { return false; }

    // 1 miss, 0 hit; draws on the miss stream.
    std::int32_t miss_test(unit_state_t& target);
    // Writes the blow into the struck unit, logs and voices it, and sets off the reactions.
    bool apply_outcome(const blow_outcome_t& blow);

    const attack_params_t params;

private:
    blow_t blow_on(unit_state_t& attacker, unit_state_t& target) const;
    // The companions next to the target among the targets, in list order.
    std::vector<unit_state_t*> gang_of(const unit_state_t& target, unit_states_t& targets) const;
    void log_amount_line(const blow_outcome_t& blow);
    void add_voice_events(const blow_outcome_t& blow, double remainder);
};

// The AI's judgement of a kind-2 row: 1 holds it back, else 0; only the acting unit counts.
std::int32_t judge_attack(const unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row);

} // namespace orvane::battle::logic
