#pragma once
// The start of a floor once it is built and populated: the party's growing items advance and may
// turn into others, the difficulty's reveals are applied, and when the dungeon runs, the floor's
// entry presentation plays before the floor controller takes over. Also the MP gauge refresh.
#include <memory>

namespace orvane::battle {

class system_t;
namespace unit {
class player_unit_t;
}

// The floor controller's side of the start, installed by the controller's library; until then
// nothing happens.
class floor_start_port_t {
public:
    virtual ~floor_start_port_t() = default;
    // The first presentation pass of the floor.
    virtual void on_initialized(system_t& /*system*/) {}
    // Makes the floor controller for the player unit, unless a live one exists.
    virtual void start_controller(system_t& /*system*/, const std::shared_ptr<unit::player_unit_t>& /*player*/) {}
};

floor_start_port_t& floor_start_port();
// Null puts the default back.
void install_floor_start_port(floor_start_port_t* port);

// What the floor script's call after the population does: the difficulty's reveal word is copied
// into the run record, then on_initialized_floor and apply_floor_reveals.
void floor_initialized(system_t& system);
// The growth passes over the party's bag; true when an item turned into another.
bool on_initialized_floor(system_t& system);
// Bit 0 of the reveal word's second byte reveals the map; bits 1-3 mark enemies, traps, items.
void apply_floor_reveals(system_t& system);

// The dungeon process starts running the floor.
void run_start(system_t& system);
// After the party's MP changed.
void refresh_mp_gauge(system_t& system);

} // namespace orvane::battle
