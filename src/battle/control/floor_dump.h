#pragma once
// The developers' dump of the whole floor to the log: the party's notable items, every unit and
// floor object with its state, the floor picture, the candidate lists of the floor's tables and
// the battle log.
namespace orvane::battle {

class system_t;

void write_floor_dump(system_t& system);

} // namespace orvane::battle
