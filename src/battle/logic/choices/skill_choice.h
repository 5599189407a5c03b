#pragma once
// Whether the camp may offer a skill to the party, and whether the party may choose it now.
namespace orvane::info {
struct skillinf_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// With `offer_only` only the party's gauge (capped by the deviltry cap) must reach the row's
// requirement. Otherwise the unit must be able to use the skill, a companion must stand ready
// for it (for skills of the tracked companions' reach: one that is not kept out of the party's
// walks), no companion called by another skill may stand, no companion may hold the summon bar,
// and a calling skill needs as many companions still to call as each of its rows asks (away
// ones and those on the floor aside; of a family of companions only the first counts).
bool can_choose_skill(bool offer_only, unit::unit_t& unit, const info::skillinf_t& row);
// Whether the party may choose the skill now and pay its points: the camp's test of a skill
// before it counts as unlocked.
bool skill_usable(unit::unit_t& unit, const info::skillinf_t& row);

} // namespace orvane::battle::logic
