#pragma once
// Whether a unit may step into a box of cells or one cell in a direction, and where a step the
// player asks for really goes. These only read the floor and its units.
#include "battle/stratum/grid.h"

#include <cstdint>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Who may stand in the way of a move.
enum class move_mode : std::int32_t {
    party = 0,  // a party member's step: companions that give way let it through
    player = 1, // the player's step: companions not in a hug let it through
    ground = 2, // only the cells count
    solid = 3,  // every other unit blocks, inert ones aside for rows that pass them
};

// The box moved one step in the direction (0..7; any other direction leaves it); the
// coordinates wrap around the int range.
stratum::cell_box moved_box(const stratum::cell_box& box, std::int32_t direction);

// The other unit, a companion not in a hug that has not moved this turn and is not held back
// for the turn, lets the mover (a party member ranked before it) step into its cells.
bool gives_way_to(unit::unit_t& mover, unit::unit_t& other);

// The box is walkable and no other unit on the floor stands in the way for the mode.
bool can_enter(unit::unit_t& unit, move_mode mode, const stratum::cell_box& box);
// The same for the unit's own size at the top-left cell.
bool can_enter_at(unit::unit_t& unit, move_mode mode, stratum::cell_pos cell);
// Entering the box one step in the direction: `solid` stays, any other mode becomes the
// player's step for the player and the party's for everyone else. A diagonal step also needs
// both orthogonal neighbour boxes walkable: no cutting a wall's corner.
bool can_step_to(unit::unit_t& unit, const stratum::cell_box& box, std::int32_t direction, move_mode mode);
// The unit's box moved one step in the direction; false for anything but 0..7.
bool can_step(unit::unit_t& unit, std::int32_t direction, move_mode mode);
// One step in some direction takes the unit into the other's box: the cells it would stand on
// are walkable (units aside) and a diagonal step cuts no wall's corner.
bool reaches_in_one_step(unit::unit_t& unit, const unit::unit_t& other);

// The direction turned by `eighths` toward the wanted angle (radians, direction k at k*pi/4;
// clockwise when the angle lies clockwise of the direction), when the player may enter the box
// that way; -1 for an angle that is no finite number or within 1 degree of the direction.
std::int32_t deflect_direction(float wanted_angle, std::int32_t direction, unit::unit_t& unit, std::int32_t eighths);
// Where the player's step asked in the direction goes: the direction itself, or a neighbour
// direction when the way is shut by a wall or a companion and the pad leans that way, or -1.
std::int32_t choose_step_direction(unit::unit_t& unit, std::int32_t direction, float wanted_angle);

} // namespace orvane::battle::logic
