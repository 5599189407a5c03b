#pragma once
// The hit tests of the item effects (curse, appraise, unequip): a verdict per target that is
// rolled at most once per action, so that the resolver's test and the effect agree.
#include "battle/logic/actions/action.h"

#include <cstdint>
#include <map>

namespace orvane::data {
struct item_t;
}

namespace orvane::battle::logic {

// Verdicts: 0 the effect applies, 1 a requirement is missing or the roll failed.
using hit_memo_t = std::map<const unit::unit_t*, std::int32_t>;
inline constexpr std::int32_t hit_applies = 0;
inline constexpr std::int32_t hit_missed = 1;

// The effect row's chance (the first real); NaN means none is given.
float effect_chance(const info::skillinf_t& row);

// A chance that is no number or at least 1 applies without a draw; otherwise one real from the
// target's side stream (the second for foes) decides, and the verdict is stored for the target.
std::int32_t common_roll(hit_memo_t& memo, const unit_state_t& target, float chance);

// Miss below 1 HP, on an inert unit, or for a curse (the row's first word) on a unit with passive
// kind 107. With a chance (lifting a curse), the party must wear a cursed item.
std::int32_t curse_hit_test(hit_memo_t& memo, const unit_state_t& target, const info::skillinf_t& row);
// Miss below 1 HP or on an inert unit. With a chance (appraising one item), some entry of the
// party's inventory must need appraisal.
std::int32_t appraise_hit_test(hit_memo_t& memo, const unit_state_t& target, const info::skillinf_t& row);
// Miss unless the target is on the player's side and wears, in a slot of the row's mask (the
// first word, bits 0-2), an item that may be taken off. The draw comes from the item-use stream
// for a command that uses an item, else from the skill stream.
std::int32_t unequip_hit_test(hit_memo_t& memo, const unit_state_t& target, const info::skillinf_t& row,
                              const turn_command_t& command);

// An empty slot, an unidentified item, or one of neither state whose row does not make it known.
bool needs_appraisal(const data::item_t& slot);

} // namespace orvane::battle::logic
