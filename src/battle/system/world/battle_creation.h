#pragma once
// Starting a dungeon (a fresh battle or one rebuilt from a save), and what the battle tells a
// request for an automatic save.

namespace orvane::battle {

// Gives up the previous dungeon, resets the operation guide, drops the pending battle state
// and, on a fresh start, gives back one MP point and clears the run's save counter; then opens
// the "Battle" body whose factory builds the new system. False, with one log line, when a
// previous dungeon is still held elsewhere and no new one was made.
bool initialize(bool flag, bool fresh);

class system_t;

// Whether the live battle refuses saves (the scenario's save request asks): its floor's flag,
// unless the developers' saving switch is on.
bool battle_refuses_saving(const system_t& system);

// The unit-table id of the live dungeon's player unit; 0 without a dungeon or a player.
int player_unit_id();

} // namespace orvane::battle
