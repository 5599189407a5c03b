#pragma once
// The valets that are party members on the floor: the chain by their order keys, each key held
// by one member, and the maps by serial and by member id that the party queries read.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::battle {

class system_t;
namespace unit {
class valet_unit_t;
}

// The order of a member entered after the last one: 0 for an empty chain. The largest order
// has none after it (an error).
std::int32_t next_member_order(const system_t& system);
// Enters a unit once; a key another member holds becomes the one after the last key (the unit
// keeps it). The maps are written again every time.
void register_member(system_t& system, const std::shared_ptr<unit::valet_unit_t>& unit);
// Units in key order (equal keys in the given order); each key not after the last one becomes
// the one after it.
void register_members(system_t& system, std::vector<std::shared_ptr<unit::valet_unit_t>> units);
// Registers, then renumbers.
void add_member(system_t& system, const std::shared_ptr<unit::valet_unit_t>& unit);
// When a member's key was changed out of order, the chain and the key map are built again by
// the keys the members hold now.
void renumber_members(system_t& system);
// Calls the visitor with every live companion of the chain, counted in the chain's walk depth
// (only the outermost walk erases expired entries).
void for_each_valet(system_t& system, const std::function<void(unit::valet_unit_t&)>& visitor);
// When the floor ends: the members that stand (or hold passive kind 134) and those with passive
// kind 131 enter the game record's active-valet set, so they come along to the next floor.
void keep_members_active(system_t& system);

} // namespace orvane::battle
