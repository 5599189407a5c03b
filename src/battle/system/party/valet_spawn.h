#pragma once
// One valet put on the floor beside an anchor: the cell nearest the player among the anchor's
// closest neighbours, the next order of the line, full HP, and its actor.
#include "battle/presentation/command_chain.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvane::battle {

class system_t;
namespace unit {
class valet_unit_t;
}

struct valet_spawn_t {
    std::int32_t extra = 0;          // the valet's member argument
    bool keep_facing_search = false; // search toward the player's facing instead of two eighths on
    command_chain_ptr link;          // the node the new actor then belongs to
    std::optional<stratum::cell_box> anchor_area; // none: beside the player
    std::shared_ptr<void> wait_token; // given: the valet's panel comes once nothing holds it
    std::optional<stratum::cell_pos> position;    // none or unset: the searched cell
    bool late = false;
};

struct spawned_valet_t {
    std::shared_ptr<unit::valet_unit_t> unit;
    command_chain_ptr node; // later commands follow it
};

// Empty when the valet stands on the floor already, there is no player, no row or no cell;
// nothing is made then.
spawned_valet_t spawn_valet(system_t& system, std::int32_t member_id, const valet_spawn_t& request);

} // namespace orvane::battle
