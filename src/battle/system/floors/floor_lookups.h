#pragma once
// Which floor is meant, what it is called and in which mode the run goes: floor entry by id or
// serial, the terrain row of a floor, the floor names and the floors near the current one.
#include "battle/stratum/field_table.h"
#include "battle/stratum/grid.h"
#include "battle/stratum/grid_directions.h"
#include "foundation/text/rc_string.h"

#include <cstdint>

namespace orvane::info {
struct floorinf_t;
}

namespace orvane::battle {

struct floor_info_t;

// Ids 0x25000000-0x25FFFFFF name floors by serial.
bool is_floor_serial(std::int32_t id);
// The floor row of an id, by serial for ids of the serial range.
const info::floorinf_t* find_floor_by_id_or_serial(std::int32_t id);
// The maze-like floor family of a serial: 1, 2 or 3 for 0x25100008-0x2510000A, else 0.
std::int32_t maze_family_index(std::int32_t serial);
// The family of the current floor's row, 0 without one.
std::int32_t floor_family_index(const floor_info_t& floor);

// Records the run's maze-like mode and enters the floor (set_current_floor): the floor's
// serial, or 0 with one log line when no floor row has the id.
std::int32_t init_floor(std::int32_t id, std::int32_t maze, std::int32_t sub, bool flag);
// The id of the floor that a floor's serial (or a serial) leads to; 0 when there is none.
std::int32_t find_entry_floor_serial(std::int32_t id_or_serial);
// The floor row's terrain name (the name of its field).
std::string_view floor_terrain_name(const info::floorinf_t& row);
// The field row named by the floor row's terrain name; the default row otherwise.
stratum::fieldinf_t terrain(const info::floorinf_t& row);

// The floor's name, with the floor prefix when its name flags ask for it; empty without a row
// or a name.
string_t get_floor_name(std::int32_t id);
// The floor's name in the format of the current floor type (variable 6), with the floor number.
string_t get_floor_name_ex(std::int32_t id);

// The direction from the point (script coordinates), taken at the centre of the unit's box when
// the unit id has a row, towards the player's area: -1 at the area's centre, 4 without a player.
stratum::direction opposite_dir(const stratum::cell_box* player_area, std::int32_t x, std::int32_t y,
                                std::int32_t unit_id);

// The row n floors from the current one in the same dungeon, falling back towards the current
// floor when a floor is missing; the current row for 0 or when nothing nearer exists.
const info::floorinf_t* floor_at_offset(const floor_info_t& floor, std::int32_t n);

} // namespace orvane::battle
