#pragma once
// Small player-side duties the rules ask for often: who speaks a voice line, the player's two
// passive flags kept until the player or its level record changes, a unit's fade-in and an
// enemy's HP shown.
#include "battle/presentation/command_chain.h"
#include "battle/system/world/system.h"
#include "battle/unit/object.h"

#include <cstdint>
#include <memory>

namespace orvane::battle {

namespace unit {
class enemy_unit_t;
}

// The player's line for the event: none without a player, for a fallen player (but for 16 and
// 17) or a silenced one (but for 22), or when the player's row does not speak it.
unit::event_requests_t voice_speakers(system_t& system, std::int32_t kind);

// Worked out again when the player level record's best level (the key) changed or the player
// unit was replaced (the key is then 0).
player_passive_flags_t player_passive_flags(system_t& system);

// The unit's actor fades in, holding the token, in the main chain.
presentation_command_ptr push_spawn_fade_in(system_t& system, const unit::object_t& unit, std::shared_ptr<void> token);

// The enemy's footer with its name, its low-HP state and the HP its own record keeps, after the
// node; nothing (empty) without either.
presentation_command_ptr push_hp_display(system_t& system, const unit::enemy_unit_t* enemy,
                                         const command_chain_ptr& node);

} // namespace orvane::battle
