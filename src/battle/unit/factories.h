#pragma once
// The one way objects of the floor are made: each class from its construction record, the
// object and its shared count in one allocation, its weak self set. A row of a kind the class
// cannot stand for is refused (null) before anything is made.
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"

#include <memory>

namespace orvane::battle::unit {

// Units need a unit row (kind 1).
std::shared_ptr<bogey_unit_t> make_bogey(const object_init_t& init);
// Its controller is made at once.
std::shared_ptr<player_unit_t> make_player(const object_init_t& init);
std::shared_ptr<enemy_unit_t> make_enemy(const object_init_t& init);
std::shared_ptr<valet_unit_t> make_valet(const object_init_t& init);
// A trap row (kinds 3-5) with the record's level (`trap_no`), flag and uses.
std::shared_ptr<ltrap_t> make_trap(const object_init_t& init);
// Any row but units, traps and items.
std::shared_ptr<lower_t> make_lower(const object_init_t& init);
// An item row (kinds 6-11); the slot is copied with its payload.
std::shared_ptr<litem_t> make_item(const object_init_t& init, const data::item_t& item);

} // namespace orvane::battle::unit
