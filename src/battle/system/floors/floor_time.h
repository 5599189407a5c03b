#pragma once
// The floor's time limit: stages from btConfig (53: how many; 54 + 3 i: stage i's threshold in
// turns spent on the floor) that fire when the turns reach them, each with a warning line in
// the battle log and the HUD's stage; the last one puts the floor in its final state.

namespace orvane::battle {

class system_t;

// Fires the stage the turns spent on the floor have reached, if any; a rest floor has no limit.
// A catch-up check (after a restore) fires the highest stage reached without its log line.
void check_floor_time(system_t& system, bool catch_up);

} // namespace orvane::battle
