#pragma once
// A saved floor made again from its battle-state document: counters, field states, generators,
// the floor and its layout image, every unit and floor object with new serials and their
// references rewired, and the presentation of all of them.
#include "foundation/ovd/ovd_value.h"

namespace orvane::battle {

class system_t;

// Runs once on a system made for it, before its process first runs. A document without a
// "stratum" of type 1 or 2, or whose floor cannot be built, is refused with one log line before
// anything of it is applied: false.
bool restore(system_t& system, const ovd::value_t& document);

// Rebuilds the floor kept in the game record in a new dungeon; the record's copy is emptied.
// False when there is none, or with the dungeon given up again when it cannot be rebuilt.
bool restore_saved_floor();

} // namespace orvane::battle
