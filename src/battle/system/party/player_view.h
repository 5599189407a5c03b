#pragma once
// What the player sees, brought up to date when a new actor appears: the actors that left the
// player's sight are hidden, those that came back are shown again and the radar's markers follow.
#include "battle/presentation/command_chain.h"

#include <cstdint>

namespace orvane::battle {

class system_t;

// Only for a new actor's set-up (`setup_new`); any other mode, or no player, pushes nothing.
// Each command follows the one before it, the first one `node`.
void refresh_player_view(system_t& system, command_chain_ptr node, std::int32_t mode);

} // namespace orvane::battle
