#pragma once
// The tests and visitors that the walks over the floor-object index (`lower_map_t`) call for
// each object: what kind of object it is, whether it lets a unit through, and the ignition of
// the hidden traps an action passes over.
#include "battle/system/floors/lower_map.h"

#include <cstddef>

namespace orvane::battle {
class system_t;
}
namespace orvane::battle::act {
class action_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

bool is_trap(const unit::lower_t& object);
// A trap that was not ignited (revealed) yet.
bool is_unignited_trap(const unit::lower_t& object);
// The floor object whose presence the on-object state tracks (row id 1014).
bool is_object_1014(const unit::lower_t& object);
// Every object but a trap not ignited yet.
bool is_passable_object(const unit::lower_t& object);
// A trap of trap kind 5 (the row's sub-kind): the shelter.
bool is_trap_of_kind5(const unit::lower_t& object);

// A visitor that ignites every trap not ignited yet that the walk meets: the trap is revealed
// with an ignite suborder (shown, with its sound) and battle text 158 with its name in the
// action's log. It never stops the walk.
lower_test_t ignition_visitor(act::action_t& action);

// A visitor that announces the first object of the walk, with battle text 127 and the object's
// name in the action's log, and stops the walk there.
lower_test_t zone_message_visitor(act::action_t& action);

// A visitor that enters every trap not ignited yet into the player's one-shot ids (made on first
// use), so that the next sight pass shows the traps the player was carried onto. It never stops
// the walk.
lower_test_t trap_memory_visitor(unit::unit_t& player);

// The traps of object kind 4 on the floor, and those of them already ignited.
struct trap_counts_t {
    std::size_t all = 0;
    std::size_t ignited = 0;
};
trap_counts_t count_kind4_traps(const system_t& battle);

} // namespace orvane::battle::logic
