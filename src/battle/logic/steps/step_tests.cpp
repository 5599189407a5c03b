#include "battle/logic/steps/step_tests.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <cmath>
#include <numbers>

namespace orvane::battle::logic {

namespace {

constexpr double one_degree = 0.017453292;

bool walkable(const unit::unit_t& unit, const stratum::cell_box& box)
{
    return unit.system && box_is_walkable(floor_cells_t(*unit.system).view(), box);
}

bool is_companion(const unit::object_t& object)
{
    const auto* unit = dynamic_cast<const unit::unit_t*>(&object);
    return unit && (unit->side_flags & unit::side_companion);
}

bool held_back_this_turn(unit::unit_t& unit)
{
    return dynamic_cast<const unit::npc_unit_t*>(&unit) && unit.ai().turn_hold_1;
}

// Whether the other object, overlapping the box, lets the unit into it in the mode.
bool lets_through(unit::unit_t& mover, move_mode mode, unit::object_t& other)
{
    auto* other_unit = dynamic_cast<unit::unit_t*>(&other);
    if (mode == move_mode::player)
        return other_unit && is_companion(*other_unit) && !other_unit->hug.in_hug();
    if (mode == move_mode::party && (mover.side_flags & unit::side_party_bits))
        return other_unit && gives_way_to(mover, *other_unit);
    return other.race && other.race->is_inert() && mover.race && mover.race->passes_inert_units();
}

// The angle normalised into [-pi, pi).
double half_turn_angle(double angle)
{
    return angle - 2 * std::numbers::pi * std::floor((angle + std::numbers::pi) / (2 * std::numbers::pi));
}

move_mode step_mode_of(const unit::unit_t& unit, move_mode mode)
{
    if (mode == move_mode::solid)
        return mode;
    return unit.side_flags & unit::side_player ? move_mode::player : move_mode::party;
}

// A unit other than the mover and outside the companions stands on the box.
bool stranger_on(const unit::unit_t& mover, const stratum::cell_box& box)
{
    for (const auto& [serial, object] : mover.system->units)
        if (object && object.get() != &mover && !is_companion(*object) && stratum::area_overlaps(object->place(), box))
            return true;
    return false;
}

// On a single-cell unit's diagonal step with both sides open, the side that crosses between a
// room and a passage.
std::int32_t side_across_room_edge(unit::unit_t& unit, std::int32_t right, std::int32_t left)
{
    const floor_cells_t cells(*unit.system);
    const stratum::cell_pos own{unit.area.x0, unit.area.y0};
    const auto passage_toward = [&](std::int32_t direction) {
        const stratum::cell_box box = moved_box(unit.area, direction);
        return cells.in_corridor({box.x0, box.y0});
    };
    const bool own_passage = cells.in_corridor(own);
    const bool right_passage = passage_toward(right);
    const bool left_passage = passage_toward(left);
    if (right_passage == left_passage)
        return stratum::no_direction;
    if (right_passage != own_passage && can_step(unit, right, move_mode::party))
        return right;
    if (left_passage != own_passage && can_step(unit, left, move_mode::party))
        return left;
    return stratum::no_direction;
}

} // namespace

stratum::cell_box moved_box(const stratum::cell_box& box, std::int32_t direction)
{
    const stratum::cell_pos step = stratum::direction_vector(direction);
    const auto shift = [](std::int32_t value, std::int32_t by) {
        return std::int32_t(std::uint32_t(value) + std::uint32_t(by));
    };
    return {shift(box.x0, step.x), shift(box.y0, step.y), shift(box.x1, step.x), shift(box.y1, step.y)};
}

bool gives_way_to(unit::unit_t& mover, unit::unit_t& other)
{
    if (!mover.system || !(other.side_flags & unit::side_companion) || other.hug.in_hug())
        return false;
    if (other.controller().moved || held_back_this_turn(other))
        return false;
    return member_sort_key(*mover.system, mover) < member_sort_key(*mover.system, other);
}

bool can_enter(unit::unit_t& unit, move_mode mode, const stratum::cell_box& box)
{
    if (!walkable(unit, box))
        return false;
    if (mode == move_mode::ground)
        return true;
    for (const auto& [serial, object] : unit.system->units)
        if (object && object.get() != &unit && stratum::area_overlaps(object->place(), box) &&
            !lets_through(unit, mode, *object))
            return false;
    return true;
}

bool can_enter_at(unit::unit_t& unit, move_mode mode, stratum::cell_pos cell)
{
    const std::int64_t x1 = std::int64_t(cell.x) + unit.size;
    const std::int64_t y1 = std::int64_t(cell.y) + unit.size;
    if (x1 > INT32_MAX || y1 > INT32_MAX)
        return false;
    return can_enter(unit, mode, {cell.x, cell.y, std::int32_t(x1), std::int32_t(y1)});
}

bool can_step_to(unit::unit_t& unit, const stratum::cell_box& box, std::int32_t direction, move_mode mode)
{
    if (!can_enter(unit, step_mode_of(unit, mode), box))
        return false;
    if (!stratum::is_diagonal(direction))
        return true;
    return walkable(unit, moved_box(unit.area, stratum::rotate_direction(direction, -1))) &&
           walkable(unit, moved_box(unit.area, stratum::rotate_direction(direction, 1)));
}

bool can_step(unit::unit_t& unit, std::int32_t direction, move_mode mode)
{
    if (direction < 0 || direction > 7)
        return false;
    return can_step_to(unit, moved_box(unit.area, direction), direction, mode);
}

bool reaches_in_one_step(unit::unit_t& unit, const unit::unit_t& other)
{
    for (std::int32_t direction = 0; direction < 8; ++direction) {
        const stratum::cell_box box = moved_box(unit.area, direction);
        if (!stratum::area_overlaps(box, other.area) || !walkable(unit, box))
            continue;
        if (!stratum::is_diagonal(direction) ||
            (walkable(unit, moved_box(unit.area, stratum::rotate_direction(direction, -1))) &&
             walkable(unit, moved_box(unit.area, stratum::rotate_direction(direction, 1)))))
            return true;
    }
    return false;
}

std::int32_t deflect_direction(float wanted_angle, std::int32_t direction, unit::unit_t& unit, std::int32_t eighths)
{
    if (!std::isfinite(wanted_angle) || direction < 0 || direction > 7)
        return stratum::no_direction;
    const double wanted = half_turn_angle(wanted_angle);
    const double own = half_turn_angle(direction * std::numbers::pi / 4);
    const double difference = half_turn_angle(wanted - own);
    if (std::fabs(difference) <= one_degree)
        return stratum::no_direction;
    const std::int32_t turned = stratum::rotate_direction(direction, difference > 0 ? eighths : -eighths);
    return can_enter(unit, move_mode::player, moved_box(unit.area, turned)) ? turned : stratum::no_direction;
}

std::int32_t choose_step_direction(unit::unit_t& unit, std::int32_t direction, float wanted_angle)
{
    if (direction < 0 || direction > 7 || !unit.system)
        return stratum::no_direction;
    if (can_step(unit, direction, move_mode::player))
        return direction;
    if (stranger_on(unit, moved_box(unit.area, direction)))
        return stratum::no_direction;
    if (!stratum::is_diagonal(direction))
        return deflect_direction(wanted_angle, direction, unit, 2);
    const std::int32_t right = stratum::rotate_direction(direction, 1);
    const std::int32_t left = stratum::rotate_direction(direction, -1);
    const bool right_open = can_enter(unit, move_mode::player, moved_box(unit.area, right));
    const bool left_open = can_enter(unit, move_mode::player, moved_box(unit.area, left));
    if (right_open != left_open) {
        const std::int32_t side = right_open ? right : left;
        return can_step(unit, side, move_mode::party) ? side : stratum::no_direction;
    }
    if (!right_open)
        return stratum::no_direction;
    if (const std::int32_t deflected = deflect_direction(wanted_angle, direction, unit, 1);
        deflected != stratum::no_direction)
        return deflected;
    if (!unit.area.is_single())
        return stratum::no_direction;
    return side_across_room_edge(unit, right, left);
}

} // namespace orvane::battle::logic
