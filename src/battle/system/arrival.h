#pragma once
// The presentation of the player's arrival on a floor, placed or restored.
namespace orvane::battle {

class system_t;
namespace unit {
class player_unit_t;
}

// Makes the actors of the game record's valets ahead of their first commands: each valet with a
// unit row, under the row's image id.
void precreate_valet_actors(system_t& system);
// The arrival of the player (null: none): `mp_regenerated` is read and cleared. The floor
// caption, the field-state display, the MP gain and the party gauges are added with the HUD's
// commands.
void play_arrival(system_t& system, unit::player_unit_t* player);

} // namespace orvane::battle
