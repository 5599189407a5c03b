#pragma once
// The player's companion (the small figure of character 10 or 20 that the player's actor
// carries, each paired with the other) and the swap-out of a player unit that is replaced.
#include "battle/presentation/command_chain.h"

#include <cstdint>
#include <memory>

namespace orvane::battle {

class system_t;
namespace unit {
class bogey_unit_t;
class unit_t;
} // namespace unit

// The companion's partner: 20 for 10, 10 for 20, 0 for anyone else.
std::int32_t paired_companion_id(std::int32_t id);

// How the companion appears. Mode byte 0: shown when the show flag is clear, fading; 1: the
// flags as they stand; else hidden, fading.
struct companion_appearance_t {
    bool show = false;
    bool fade = false;
    std::uint8_t mode = 0;
};

struct companion_actors_t {
    presentation_command_ptr hide; // none in mode 1
    command_chain_ptr node;         // the last command pushed
    command_chain_ptr container;
    std::shared_ptr<unit::bogey_unit_t> companion;
};

// Makes the companion and its actor, carried by the player's; only while there is none, there
// is a player and the id has a row. The companion becomes the battle's.
companion_actors_t build_player_actors(system_t& system, std::int32_t companion_id,
                                       const companion_appearance_t& appearance, std::shared_ptr<void> wait_token,
                                       std::int32_t mode);

// After the node: the replaced unit's actor goes and its swap-out plays at its area's centre
// 0.05 s after the node; answers the last node.
command_chain_ptr push_swap_out(system_t& system, command_chain_ptr node, const unit::unit_t& old_unit);

// The centre of a unit's area as the presentation takes a point.
std::array<float, 2> area_centre(const unit::unit_t& unit);

} // namespace orvane::battle
