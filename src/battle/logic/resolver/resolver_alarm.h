#pragma once
// The alarm an action raises (row byte 84 bit 1): the battle and a computer-controlled user
// remember the hostile act, and each other living computer-controlled unit with assist skills
// (passive kind 126) answers it once with one of the skills that reach the user from where it
// stands, as a follow-up.
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <map>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// A unit kind's assist skills by how the unit stands to the player (0 in the player's room or
// sight, 1 the player elsewhere in a room, 2 otherwise), each with the farthest distance it is
// used at.
using assist_skills_t = std::map<std::int32_t, std::map<const info::skillinf_t*, std::int32_t>>;
// Made once per unit kind within one resolution.
using assist_cache_t = std::map<std::int32_t, assist_skills_t>;

inline constexpr std::int32_t assist_text = 288;

// The assist skills of the unit's kind-126 passives: each row names up to three skills (its
// integers up to the first unset one), its high half-word the class, its low one the distance;
// a skill keeps its farthest distance.
assist_skills_t collect_assist_skills(const unit::unit_t& unit);

void raise_alarm(unit::unit_t& user, const unit::unit_t& target, assist_cache_t& cache);

} // namespace orvane::battle::logic
