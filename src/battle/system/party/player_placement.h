#pragma once
// The player unit put on a floor with the active valets lined up behind it, and the player
// unit replaced when the active character changes: the HP carried over, the companion
// exchanged, the previous player units removed, and the commands that show it in order.
#include "battle/presentation/command_chain.h"
#include "battle/stratum/grid.h"
#include "battle/system/world/run_seeds.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace orvane::battle {

class system_t;
namespace unit {
class player_unit_t;
class valet_unit_t;
} // namespace unit

// Entry modes: 0 and 1 hold the main chain until the change has played, 0 and 2 may speak,
// 5 is the placement of a floor's party.
inline constexpr std::int32_t entry_placement = 5;

struct create_player_result_t {
    std::shared_ptr<unit::player_unit_t> unit;
    command_chain_ptr node; // later commands of the change follow it
};

struct set_player_result_t {
    bool ok = false;
    std::map<std::shared_ptr<unit::valet_unit_t>, command_chain_ptr> valets; // each placed valet's node
    command_chain_ptr node;
};

// Empty without a row for the id or when the factory refuses; the floor is then unchanged.
create_player_result_t create_player(system_t& system, std::int32_t member_id, stratum::cell_pos position,
                                     std::int32_t direction, std::int32_t entry_mode);

// An unset coordinate takes the centre of the room the next placement draw names (the draw is
// only looked at), or the first free cell of the spiral around it when a unit already stands
// there; direction -1 faces south. Then the active valets, each beside the one placed before
// it. A floor without rooms, or without a free cell, for an unset coordinate places nothing.
set_player_result_t set_player(system_t& system, std::int32_t member_id, stratum::cell_pos position,
                               std::int32_t direction);

// The room a coordinate left unset falls to: the next output of the generator, taken on a
// copy, modulo the room count; none without rooms.
std::optional<std::size_t> peeked_room(const battle_generator_t& locate, std::size_t room_count);

// The entry voice's limit, program-wide: the last time one was spoken and by which row.
struct entry_voice_t {
    std::optional<double> last_time; // none: nobody spoke yet
    std::int32_t last_id = 0;
};
entry_voice_t& entry_voice();

} // namespace orvane::battle
