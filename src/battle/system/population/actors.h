#pragma once
// The presentation actors of new units and floor objects: the record an actor is made from, the
// commands that bring it to its object's state, and the queue the making command goes to (at
// once while the battle's fast token is held or for an at-once object, else behind every
// command already in the presentation).
#include "battle/presentation/command_chain.h"
#include "battle/presentation/presentation_records.h"

#include <cstdint>
#include <memory>

namespace orvane::battle {

class system_t;
namespace unit {
class unit_t;
class lower_t;
class litem_t;
class player_unit_t;
} // namespace unit

// The set-up modes: 0 a new actor while the fast token is held, 2 a new actor otherwise, 1 an
// actor of a restored floor.
inline constexpr std::int32_t setup_fast = 0;
inline constexpr std::int32_t setup_restore = 1;
inline constexpr std::int32_t setup_new = 2;

std::shared_ptr<unit_actor_init_t> unit_actor_init(const system_t& system, const unit::unit_t& unit);
std::shared_ptr<unit_actor_init_t> object_actor_init(const system_t& system, const unit::lower_t& object);

// The cockpit of a valet (not in mode 2), its conditions, its aura, its footer; for a foe, the
// player's view brought up to date.
void setup_unit_actor(system_t& system, command_chain_ptr chain, unit::unit_t& unit, std::int32_t mode);
// The ignition of a trap that shows it, the footer, the player's view brought up to date.
void setup_lower_actor(system_t& system, command_chain_ptr chain, unit::lower_t& object, std::int32_t mode);

// The command that makes the actor with its set-up behind it; a wait command when the
// presentation makes no actor for it.
presentation_command_ptr unit_actor_command(system_t& system, unit::unit_t& unit, std::int32_t mode);
presentation_command_ptr lower_actor_command(system_t& system, unit::lower_t& object, std::int32_t mode);

// The command made and queued; the mode follows the fast token. The party actor is the
// player's or a valet's.
presentation_command_ptr make_party_actor(system_t& system, unit::unit_t& unit);
presentation_command_ptr make_enemy_actor(system_t& system, unit::unit_t& enemy, bool at_once);
presentation_command_ptr make_trap_actor(system_t& system, unit::lower_t& object, bool at_once);
presentation_command_ptr make_item_actor(system_t& system, unit::litem_t& item);

// A presentation order's new actor: made in mode 2 and pushed after the node; answers the node.
command_chain_ptr push_unit_actor(system_t& system, command_chain_ptr node, unit::unit_t& unit);

} // namespace orvane::battle
