#pragma once
// One step of one unit, the one way a unit steps: the direction really taken (a confused unit
// may turn aside or lose its step, a swerving one steps beside the way), the unit's box moved at
// once, and the move order the turn's playback shows. The rules never wait for the screen.
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle::act {
class order_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

// How a step is made: an ordinary step; a step that swerves without a roll; a step that never
// swerves (its searches test it with every unit in the way). The last two play briskly.
enum class walk_mode : std::int32_t { plain = 0, brisk = 1, ground = 2 };

struct step_t {
    walk_mode mode = walk_mode::plain;
    bool avoid_marked = false; // a swerve keeps off marked objects
    std::int32_t direction = 8; // 0..7, or 8 for a step in place
    bool forced = false;        // no confusion
    bool skip_notices = false;  // the fast-turn option: the player's steps notice nothing
};

// Settles the step's direction, moves the unit and appends its move order. True when the unit
// moved or confusion swallowed the step; false (nothing changed, no order) for a direction
// outside 0..8 and for a step that would leave the floor.
bool move_unit(order_list_t& orders, unit::unit_t& unit, const step_t& step);

// The unit that the player's steps last noticed; empty puts the memory back.
std::weak_ptr<unit::unit_t>& noticed_unit();

} // namespace orvane::battle::logic
