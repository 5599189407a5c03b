#pragma once
// The developers' commands on the floor itself: an item dropped under the player, the floor's
// initial items and traps placed again, the walking route logged, and the win.
#include <cstdint>

namespace orvane::battle {

class system_t;
class main_t;
struct pointer_t;

// The sweet fruit on the player's cell; false without a player unit, the row or room for it.
bool drop_sweetfruit(system_t& system);
// The floor's initial items (one of every table entry) or traps (the range's larger end)
// placed again, and the floor display refreshed.
void place_initial_items_again(system_t& system);
void place_initial_traps_again(system_t& system);
// One log line with the route's cells from the pointed cell to the player's.
void log_route_to_player(system_t& system, const pointer_t& pointer);

enum class win_outcome { result_set, massacre, refused };
// The result the exits give now becomes the latest; without one the units that keep the floor
// from being won are removed, their orders played at once.
win_outcome win_floor(system_t& system);

} // namespace orvane::battle
