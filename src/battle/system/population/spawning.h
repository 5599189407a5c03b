#pragma once
// New units and floor objects after the floor exists: the level, the spawn flags and the seed
// of a unit, the object made through the factories, entered into the battle and shown.
#include "battle/presentation/command_chain.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle {

class system_t;
namespace unit {
class unit_t;
class enemy_unit_t;
class lower_t;
} // namespace unit

// A unit's spawn kinds (the foe byte of its side flags).
inline constexpr std::uint32_t spawn_ordinary = 1;
inline constexpr std::uint32_t spawn_elite = 2;
inline constexpr std::uint32_t spawn_mutant = 12;
inline constexpr std::uint32_t spawn_elite_mutant = 14;

struct spawn_request_t {
    stratum::cell_pos position{};
    std::int32_t direction = 4;
    std::int32_t level_mode = 0;              // 1 adds the difficulty's level bonus
    std::int32_t level = stratum::unset_coord; // unset: the floor's level
    bool elite = false;
    bool mutant = false;
    bool no_actor = false;
    command_chain_ptr link; // the node the new actor then belongs to
    bool fade = false;
    std::int32_t extra = 0; // handed to the unit as its general word
};

struct spawned_unit_t {
    std::shared_ptr<unit::enemy_unit_t> unit;
    command_chain_ptr node; // later commands follow it
};

// The units placed on the floor since the turn step last took the units' cells, process-wide,
// weakly; every unit spawned enters it.
std::vector<std::weak_ptr<unit::unit_t>>& placed_units();

// A mutant of a row with a variant comes as the variant (passive kind 49). Nothing is made, and
// no serial taken, for a missing row or a row that is no unit.
spawned_unit_t spawn_units(system_t& system, const info::unitinf_t* row, const spawn_request_t& request);

struct spawned_object_t {
    std::shared_ptr<unit::lower_t> object;
    command_chain_ptr node;
};

// Traps take the row's default level for level 0 and its uses for sub-kind 5; a charges value
// that is not 0 sets (negative, on a charging row) or clears the trap's flag. Items and units
// are refused, before a serial is taken.
spawned_object_t spawn_floor_object(system_t& system, const info::unitinf_t* row, stratum::cell_pos position,
                                    std::int32_t level, std::int32_t charges, command_chain_ptr link, bool at_once);

// The four seed words of a unit spawned at the cell: each run seed rotated by the cell.
std::array<std::uint32_t, 4> spawn_seed(const system_t& system, stratum::cell_pos position);
// The run seeds as they stand, the seed source of the party's units.
std::array<std::uint32_t, 4> battle_seed_source(const system_t& system);

// After the new actor's node: the actor fades out holding the link (`hidden`) and is tied to
// it; answers the last node.
command_chain_ptr tie_to_link(system_t& system, command_chain_ptr node, std::int32_t serial,
                              presentation_command_ptr hidden, const command_chain_ptr& link);

} // namespace orvane::battle
