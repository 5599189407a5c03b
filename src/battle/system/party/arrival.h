#pragma once
// The presentation of the player's arrival on a floor, placed or restored.
#include "battle/presentation/command_chain.h"
#include "battle/presentation/presentation_records.h"

namespace orvane::battle {

class system_t;
namespace unit {
class player_unit_t;
}

// Makes the actors of the game record's valets ahead of their first commands: each valet with a
// unit row, under the row's image id.
void precreate_valet_actors(system_t& system);
// The party's values from the game record, with the player's hit points.
party_status_t party_status_values(const unit::player_unit_t& player);
// The arrival of the player (null: none) on the head-up display: the floor caption, the world's
// flag word and the radar's detection, and the MP point a fresh start gave back, shown after a
// quarter second with "sc299" (the caption counts it from one lower). `mp_regenerated` is read
// and cleared with a player. The party gauges follow in every case.
void play_arrival(system_t& system, unit::player_unit_t* player);
// The party gauges behind `chain` (null: the main container), nothing in the maze-like mode:
// without valets the gauge of the party record's value, then the refresh, both only with a
// player; with valets the gauge with a player, then the refresh in any case.
void queue_party_gauges(system_t& system, command_chain_ptr chain);

} // namespace orvane::battle
