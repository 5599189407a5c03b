#pragma once
// The start of a played floor: its controller, and the first presentation pass that shows the
// floor as the player first sees it.
#include <memory>

namespace orvane::battle {

class main_t;
class system_t;

// The battle's controller: the live one, or a new one that owns itself through the core.
std::shared_ptr<main_t> make_floor_controller(system_t& system);

// Once per pending start: the player's surroundings computed as after a step onto the start
// cell and played to their end at once, so that the first frame shows the finished state.
// Always marks the floor initialized.
void on_initialized(system_t& system);

// The battle's floor start goes to these two from then on.
void install_floor_start_controller();

} // namespace orvane::battle
