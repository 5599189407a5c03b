#pragma once
// The questions asked before a unit acts: may it act at all this turn, may it use skills, this
// skill, can the party pay for it. They only read the unit and its battle.
#include <cstdint>

namespace orvane::info {
struct skillinf_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Why the unit cannot act: 0 it can; 1 it blocks (inert); 6 a side unit while the world is
// stopped; under passive kind 54: 5 with both of 0x24000004 and 0x24000002, 3 with the first
// only, 4 with the second only, 2 with neither.
std::int32_t action_block_reason(const unit::unit_t& unit);
// The action's reason, else 6 when the unit's kind-25 passives seal every class of skills.
std::int32_t skill_block_reason(const unit::unit_t& unit);

bool can_use_skills(const unit::unit_t& unit);
// Not inert, not blocked, not sealed from acting, not in a hug.
bool can_act_freely(const unit::unit_t& unit);
// No kind-25 passive seals the plain skills (class 8).
bool skills_not_sealed(const unit::unit_t& unit);
bool can_use_skill(const unit::unit_t& unit, const info::skillinf_t& row);
// The battle's difficulty makes skills free: no skill points are asked or paid.
bool free_skills(const unit::unit_t& unit);
// `can_use_skill`, and the party's SP cover the row's cost (all SP, at least 1, for 127) unless
// the difficulty makes skills free.
bool can_afford_skill(const unit::unit_t& unit, const info::skillinf_t& row);

} // namespace orvane::battle::logic
