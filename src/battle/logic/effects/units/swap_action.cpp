#include "battle/logic/effects/units/swap_action.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/attack/hug_relocation.h"
#include "battle/logic/effects/companions/capture_actions.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/logic/steps/position_override.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t swap_lift = -100; // where both units wait while the new cells are tested
constexpr std::int32_t swap_hold_change_kind = 0;

// Per axis: {user's new start, target's new start}.
std::pair<std::int32_t, std::int32_t> swap_axis(std::int32_t user0, std::int32_t target0, std::int32_t target1)
{
    if (target1 - target0 == 1)
        return {target0, user0};
    if (user0 < target0)
        return {target1 - 1, user0};
    if (target1 - 1 < user0)
        return {target0, target0 + 1};
    return {user0, target0};
}

// Holding a unit is allowed only while being held oneself.
bool hug_allows_swap(const unit::unit_t& unit)
{
    return !unit.hug.owned || !unit.hug.held_in.expired();
}

bool free_for(unit::unit_t& unit, stratum::cell_pos cell)
{
    if (!unit.system || !unit.race)
        return false;
    return is_free_spot(cell, placement_request(*unit.system, *unit.race, false));
}

} // namespace

bool can_swap(const unit::unit_t& user, const unit::unit_t& target)
{
    if (&user == &target || target.is_inert() || !hug_allows_swap(user) || !hug_allows_swap(target))
        return false;
    return stratum::is_adjacent(user.area, target.area) && user.race && user.race->size == 1;
}

swap_cells_t swap_cells(unit::unit_t& user, unit::unit_t& target)
{
    const auto [user_x, target_x] = swap_axis(user.area.x0, target.area.x0, target.area.x1);
    const auto [user_y, target_y] = swap_axis(user.area.y0, target.area.y0, target.area.y1);
    swap_cells_t cells{{target_x, target_y}, {user_x, user_y}, false};
    position_override_t lifted;
    for (unit::unit_t* unit : {&user, &target})
        lifted.move(*unit, {swap_lift, swap_lift, unit->size + swap_lift, unit->size + swap_lift});
    cells.ok = free_for(user, cells.user) && free_for(target, cells.target);
    return cells;
}

bool swap_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& user = *actor->unit;
    unit::unit_t& other = *target.unit;
    if (!can_swap(user, other) || standing_on_shelter(target))
        return false;
    const swap_cells_t cells = swap_cells(user, other);
    if (!cells.ok)
        return false;
    const std::int32_t facing =
        row->param == 0 ? stratum::direction_of(stratum::cell_center(other.area) - stratum::cell_center(user.area))
                        : user.dir;
    if (cells.user != stratum::cell_pos{user.area.x0, user.area.y0}) {
        user.area = stratum::box_at(user.area, cells.user);
        user.dir = facing;
        order->user.direction = facing;
        order->user.second_area = act::area_of(user.area);
        if (row->values[0] != 0)
            append_suborder(*order, std::make_unique<act::dash_actor_t>(user.unit_id, user.dir, cells.user.x,
                                                                        cells.user.y, std::uint8_t(user.side_flags & 1),
                                                                        user.unit_id));
        relocate_hug_partner(*order, subject, user);
    }
    if (cells.target != stratum::cell_pos{other.area.x0, other.area.y0}) {
        release_hold(*order, other.hug.holder_unit().get(), swap_hold_change_kind);
        other.area = stratum::box_at(other.area, cells.target);
        other.dir = facing >= 0 ? (facing + 4) % 8 : facing;
        subject.direction = other.dir;
        subject.second_area = act::area_of(other.area);
    }
    return true;
}

std::int32_t judge_swap(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& /*row*/)
{
    // The test lifts the candidate off its cells for a moment and puts it back.
    auto& target = const_cast<unit::unit_t&>(candidate);
    return can_swap(user, candidate) && swap_cells(user, target).ok ? 0 : 2;
}

} // namespace orvane::battle::logic
