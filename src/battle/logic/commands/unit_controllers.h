#pragma once
// Controller rules that read a unit or the whole floor.
#include "foundation/runtime/random.h"

#include <cstdint>

namespace orvane::battle {
class system_t;
namespace unit {
class unit_t;
}
} // namespace orvane::battle

namespace orvane::battle::logic {

struct morph_t;

// Every enemy's AI learns that the player was moved elsewhere.
void set_enemy_ai_flag(system_t& system);

// The unit-table row the unit changes into under its kind-84 passives, drawn from the ids their
// rows name that the unit table has, with the state of that draw; {the unit's seed, 0} when
// none is named.
morph_t collect_passive_ids(const unit::unit_t& unit);

} // namespace orvane::battle::logic
