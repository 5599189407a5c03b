#pragma once
// Units that hide: while the player stands close they leave the screen, and they come back after
// enemy turns have passed or when a rule forces it. The decision, and the orders (or the action
// order's suborders) that record it; a unit's token keeps its hide in force on screen until a
// discard releases it. For one unit the orders always come as a hide, or as a show, its waited
// discard and then the discard of the hide, so that the actor never flickers off in between.
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle {

class system_t;
namespace act {
class order_t;
class action_t;
} // namespace act
namespace unit {
class unit_t;
class npc_unit_t;
} // namespace unit

namespace logic {

using order_list_t = std::vector<std::shared_ptr<act::order_t>>;

inline constexpr int hide_leave = 0;
inline constexpr int hide_now = 1;
inline constexpr int hide_reveal = 2;

// Within this many king's steps of the player a hiding unit hides.
inline constexpr std::int32_t hide_distance = 4;

// hide_now, hide_reveal or hide_leave.
int decide_hide(unit::npc_unit_t& unit, bool force);

// The units that hide, weakly, process-wide; each unit enters once (npc_unit_t::register_once).
std::vector<std::weak_ptr<unit::npc_unit_t>>& hider_list();

} // namespace logic

namespace act {
// `acting` null: the order names the hiding unit itself.
void emit_hide(unit::npc_unit_t& unit, logic::order_list_t& orders, const unit::unit_t* acting);
void emit_show_or_discard(unit::npc_unit_t& unit, logic::order_list_t& orders, bool show,
                          const unit::unit_t* acting);
void emit_hides_so(unit::npc_unit_t& unit, action_t& owner);
void emit_unhide(unit::npc_unit_t& unit, action_t& owner, bool show);
} // namespace act

} // namespace orvane::battle
