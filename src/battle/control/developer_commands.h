#pragma once
// The developers' keyboard commands of a floor: words typed while the Applications key is held
// end the floor with a chosen result, jump to another floor of the dungeon, switch saving and
// the floor's reveals, and more; Escape leaves the floor where the battle allows it. Every
// command that acts writes the floor status line behind its "@" marker to the log.
#include "core/inputter.h"

namespace orvane::battle {

class main_t;

// Called by the input step once per pass before its own handling; true when the pass must stop
// (the controller has ended itself).
bool debug_command(main_t& controller, const inputter::state_t& input);

} // namespace orvane::battle
