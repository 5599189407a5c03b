#pragma once
// What a blow sets off once its damage is written: the struck unit shakes conditions off and its
// holder may let go, the attacker drains satiety or hit points, the struck unit answers with its
// counter skill, and the snapshot notes a change of kind, a split into a pair or a break into a
// group for the replacement reactions that run after every action on the unit.
#include "battle/logic/attack/attack_action.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::logic {

// The reactions of one blow, in their order; a gang's blow sets off neither drain nor counter.
void run_hit_reactions(attack_t& attack, const blow_outcome_t& blow);

// The unit shakes off conditions by its kind-55 entries (condition 2 kept when the attack's flag
// byte 2 bit 4 says so) and always condition 25; then its holder may let go by its kind-73
// entries. Answers whether the unit lost a condition. The knock-back calls it without a
// snapshot and without attack parameters.
bool break_conditions_on_hit(act::action_t& order, unit::unit_t& unit, unit_state_t* state, std::int32_t flag,
                             const attack_params_t* params);

// The unit that holds the unit in a live hug, or null.
std::shared_ptr<unit::unit_t> holder_of(const unit::unit_t& unit);

void drain_satiety(attack_t& attack, const blow_outcome_t& blow);
void counter_attack(attack_t& attack, const blow_outcome_t& blow);
void drain_hp(attack_t& attack, const blow_outcome_t& blow);
// The struck unit's change of kind below a hit-point ratio (kind 81).
void note_transform(const blow_outcome_t& blow);
void note_split_pair(attack_t& attack, const blow_outcome_t& blow);
void note_split_group(attack_t& attack, const blow_outcome_t& blow);

// The chance of a kind-48 entry after `hits` hits, in single precision: from `low` at `needed`
// hits to `high` at `top` hits and on along that line beyond it (not clamped).
float group_split_chance(std::int32_t hits, std::int32_t needed, float top, float low, float high);

} // namespace orvane::battle::logic
