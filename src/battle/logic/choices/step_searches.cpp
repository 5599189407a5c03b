#include "battle/logic/choices/step_searches.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/ranges/target_tests.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/logic/ranges/unit_searches.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/logic/steps/position_override.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/stratum.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <tuple>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t staying = -1;

// The step tests of a search: every unit in the way for a ground step, else a party step.
move_mode step_test_mode(walk_mode mode)
{
    return mode == walk_mode::ground ? move_mode::solid : move_mode::party;
}

bool in_room(const unit::unit_t& unit)
{
    return unit_room(unit) >= 0;
}

step_record_t record_of(std::int32_t direction, const stratum::cell_box& box)
{
    return {direction, box.x0, box.y0, stratum::to_grid_no({box.x0, box.y0})};
}

template <typename T>
void shuffle_with_unit(unit::unit_t& unit, std::span<T> items)
{
    shuffle_forward(unit.ai().random_0, items);
}

float distance_between(stratum::grid_point a, stratum::grid_point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct box_candidate_t {
    float centre_distance;
    std::int32_t distance;
    std::int32_t second_distance;
    std::int32_t marked;
    std::int32_t direction;
    stratum::cell_box box;
};

// The position of the cell in a most-recent-first list: the oldest entry the largest; a cell
// that is not there larger still.
std::size_t age_in(const cell_trail_t& list, std::int32_t cell)
{
    const auto found = std::find(list.begin(), list.end(), cell);
    return found != list.end() ? std::size_t(found - list.begin()) : list.size();
}

} // namespace

std::vector<step_record_t> shuffled_steps(unit::unit_t& unit)
{
    std::vector<step_record_t> steps;
    for (std::int32_t direction = 0; direction < 8; ++direction)
        steps.push_back(record_of(direction, moved_box(stratum::cell_box::single({unit.area.x0, unit.area.y0}), direction)));
    shuffle_with_unit(unit, std::span(steps));
    return steps;
}

std::int32_t try_steps(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool avoid_marked,
                       std::span<const step_record_t> steps)
{
    for (const step_record_t& step : steps) {
        if (step.direction == staying)
            return -1;
        if (can_step(unit, step.direction, step_test_mode(mode)) &&
            move_unit(orders, unit, {.mode = mode, .avoid_marked = avoid_marked, .direction = step.direction}))
            return 1;
    }
    return 0;
}

bool try_steps_plain(order_list_t& orders, unit::unit_t& unit, walk_mode mode, std::span<const step_record_t> steps)
{
    return try_steps(orders, unit, mode, false, steps) != 0;
}

std::int32_t step_toward_box(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool no_stay, bool use_marks,
                             const stratum::cell_box& target)
{
    const bool room = in_room(unit);
    const stratum::grid_point goal = stratum::cell_center(target);
    const bool marks = use_marks && unit.system && !marked_object_cells(*unit.system).empty();
    const auto candidate = [&](std::int32_t direction, const stratum::cell_box& box) {
        const std::int32_t distance = stratum::box_distance(target, box);
        const std::int32_t second = room ? stratum::corner_step_distance(target, box) : distance;
        const bool marked = direction != staying && marks && box_has_marked_object(*unit.system, box);
        return box_candidate_t{distance_between(goal, stratum::cell_center(box)), distance, second, marked ? 1 : 0,
                               direction, box};
    };
    std::vector<box_candidate_t> candidates;
    if (!no_stay)
        candidates.push_back(candidate(staying, unit.area));
    const std::size_t first_step = candidates.size();
    for (std::int32_t direction = 0; direction < 8; ++direction)
        if (room || !stratum::is_diagonal(direction))
            candidates.push_back(candidate(direction, moved_box(unit.area, direction)));
    shuffle_with_unit(unit, std::span(candidates).subspan(first_step));
    std::stable_sort(candidates.begin(), candidates.end(), [](const box_candidate_t& a, const box_candidate_t& b) {
        return std::tie(a.marked, a.second_distance, a.distance, a.centre_distance) <
               std::tie(b.marked, b.second_distance, b.distance, b.centre_distance);
    });
    unit.ai().destination = no_cell_index;
    std::vector<step_record_t> steps;
    for (const box_candidate_t& c : candidates)
        steps.push_back(record_of(c.direction, c.box));
    return try_steps(orders, unit, mode, use_marks, steps);
}

bool step_toward_cell(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool no_stay, bool use_marks,
                      stratum::cell_pos cell)
{
    return step_toward_box(orders, unit, mode, no_stay, use_marks, stratum::cell_box::single(cell)) != 0;
}

namespace {

struct chase_candidate_t {
    std::int32_t danger;
    std::int32_t distance;
    std::int32_t second_distance;
    stratum::cell_box box;
    std::int32_t direction;
};

// The side rule of a unit's basic skill as the chase weighs it (the row's byte 84).
std::int32_t danger_side_rule(const info::skillinf_t& row)
{
    const std::uint8_t bits = row.flags[4];
    return bits & 0x20 ? ((bits & 0x10) | 0x20) >> 4 : (bits & 0x10) >> 4;
}

// For each candidate, how many other units' basic skills would strike the unit standing there.
void count_dangers(unit::unit_t& unit, std::span<chase_candidate_t> candidates)
{
    for (const auto& [id, object] : unit.system->units) {
        auto* other = dynamic_cast<unit::unit_t*>(object.get());
        if (!other || other == &unit || other->is_inert())
            continue;
        const info::skillinf_t* row = other->basic_skill().row;
        if (!row || !can_target_side(*other, unit, danger_side_rule(*row)))
            continue;
        for (chase_candidate_t& candidate : candidates) {
            position_override_t placed;
            placed.move(unit, candidate.box);
            cell_list_t cells = basic_skill_cells(*other);
            std::sort(cells.begin(), cells.end(), [](stratum::cell_pos a, stratum::cell_pos b) {
                return std::tie(a.y, a.x) < std::tie(b.y, b.x);
            });
            if (footprint_hit(unit.area, *other, corridor_lines_flag(*row), cells))
                ++candidate.danger;
        }
    }
}

// The unit in the box's cell that the mover's basic skill reaches toward the direction.
bool reaches_unit_in_way(unit::unit_t& unit, std::int32_t direction, stratum::cell_pos cell)
{
    for (const auto& [id, object] : unit.system->units) {
        auto* other = dynamic_cast<unit::unit_t*>(object.get());
        if (other && other != &unit && stratum::area_overlaps(other->area, stratum::cell_box::single(cell)))
            return basic_skill_reaches_toward(unit, *other, *unit.basic_skill().row, direction);
    }
    return false;
}

// The steps next to the unit: -1, 1, or 0 when none was taken.
std::int32_t chase_locally(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool no_stay, bool reach_check,
                           std::int32_t room, const stratum::cell_box& target, bool& reached)
{
    const move_mode test_mode = step_test_mode(mode);
    const floor_cells_t floor(*unit.system);
    const auto second_of = [&](const stratum::cell_box& box, std::int32_t distance) {
        return room != -1 ? stratum::corner_step_distance(target, box) : distance;
    };
    std::vector<chase_candidate_t> candidates;
    if (!no_stay) {
        const std::int32_t distance = stratum::box_distance(target, unit.area);
        candidates.push_back({0, distance, second_of(unit.area, distance), unit.area, staying});
    }
    const std::size_t first_step = candidates.size();
    bool noted = false;
    const bool may_strike = no_stay && reach_check && unit.basic_skill().row;
    for (std::int32_t direction = 0; direction < 8; ++direction) {
        if (room == -1 && stratum::is_diagonal(direction))
            continue;
        const stratum::cell_box box = moved_box(unit.area, direction);
        const stratum::cell_pos cell{box.x0, box.y0};
        if (can_enter_at(unit, test_mode, cell)) {
            const std::int32_t distance = stratum::box_distance(target, box);
            candidates.push_back({0, distance, second_of(box, distance), box, direction});
        } else if (room == -1 && may_strike && floor.open(cell) && reaches_unit_in_way(unit, direction, cell)) {
            noted = true;
        }
    }
    if (noted) {
        const std::int32_t now = stratum::box_distance(target, unit.area);
        std::erase_if(candidates, [&](const chase_candidate_t& c) { return c.second_distance >= now; });
        reached = true;
    }
    if (candidates.size() > 1)
        count_dangers(unit, candidates);
    shuffle_with_unit(unit, std::span(candidates).subspan(first_step));
    const bool party = (unit.side_flags & unit::side_party_bits) != 0;
    std::stable_sort(candidates.begin(), candidates.end(), [party](const chase_candidate_t& a, const chase_candidate_t& b) {
        return party ? std::tie(a.second_distance, a.danger, a.distance) < std::tie(b.second_distance, b.danger, b.distance)
                     : std::tie(a.second_distance, a.distance, a.danger) < std::tie(b.second_distance, b.distance, b.danger);
    });
    unit.ai().destination = no_cell_index;
    std::vector<step_record_t> steps;
    for (const chase_candidate_t& c : candidates)
        steps.push_back(record_of(c.direction, c.box));
    return try_steps(orders, unit, mode, false, steps);
}

// The next cell of the floor's routes toward the target: across rooms the first passage cell
// of the route, within a passage the next cell of the passage route; none when there is none.
std::optional<stratum::cell_pos> next_route_cell(const stratum::stratum_t& floor, const unit::unit_t& unit,
                                                 std::int32_t room, stratum::cell_pos goal, bool across_rooms)
{
    const stratum::cell_pos own{unit.area.x0, unit.area.y0};
    const stratum::grid_no from = stratum::to_grid_no(own);
    const stratum::grid_no to = stratum::to_grid_no(goal);
    if (across_rooms) {
        if (room == -1 || stratum::room_at(floor.view(), goal).first == room)
            return std::nullopt;
        for (const stratum::grid_no cell : floor.find_route(from, to, {}))
            if (cell != from && stratum::cell_is_open(floor.view(), stratum::from_grid_no(cell)))
                return stratum::from_grid_no(cell);
        return std::nullopt;
    }
    const stratum::passage_stretch_t route = floor.passage_between(from, to, {});
    if (!route.found || route.stretch.empty())
        return std::nullopt;
    const stratum::grid_no next = route.reversed ? route.stretch.back() : route.stretch.front();
    return next == stratum::no_cell ? std::nullopt : std::optional(stratum::from_grid_no(next));
}

} // namespace

std::int32_t chase(order_list_t& orders, unit::unit_t& unit, walk_mode mode, bool no_stay, bool reach_check,
                   bool local_phase, std::int32_t room, const stratum::cell_box& target, bool& reached)
{
    reached = false;
    if (!unit.system)
        return 0;
    if (local_phase)
        if (const std::int32_t result = chase_locally(orders, unit, mode, no_stay, reach_check, room, target, reached))
            return result;
    const stratum::cell_pos own{unit.area.x0, unit.area.y0};
    if (const stratum::stratum_t* floor = unit.system->stratum_holder->floor())
        for (const bool across_rooms : {true, false}) {
            const auto next = next_route_cell(*floor, unit, room, {target.x0, target.y0}, across_rooms);
            if (next && *next != own)
                if (const std::int32_t result =
                        step_toward_box(orders, unit, mode, no_stay, false, stratum::cell_box::single(*next)))
                    return result;
        }
    if (reach_check)
        return 0;
    return step_toward_box(orders, unit, mode, no_stay, false, target);
}

bool head_for_room_exit(order_list_t& orders, unit::unit_t& unit, walk_mode mode, std::int32_t room)
{
    if (!unit.system)
        return false;
    const auto exits = stratum::cells_of_room(floor_cells_t(*unit.system).view(), room);
    if (exits.empty())
        return false;
    ai_t& ai = unit.ai();
    if (std::find(exits.begin(), exits.end(), std::int32_t(ai.destination)) == exits.end())
        ai.destination = no_cell_index;
    if (ai.destination == no_cell_index) {
        if (ai.exit_memory.empty()) {
            ai.destination = std::uint32_t(exits[uniform_below(ai.random_0, std::uint32_t(exits.size()))]);
        } else {
            std::vector<stratum::grid_no> shuffled(exits.begin(), exits.end());
            shuffle_with_unit(unit, std::span(shuffled));
            const auto oldest = std::max_element(shuffled.begin(), shuffled.end(), [&](std::int32_t a, std::int32_t b) {
                return age_in(ai.exit_memory, a) < age_in(ai.exit_memory, b);
            });
            ai.destination = std::uint32_t(*oldest);
        }
    }
    const stratum::grid_no destination = std::int32_t(ai.destination);
    const std::int32_t result =
        step_toward_box(orders, unit, mode, false, true, stratum::cell_box::single(stratum::from_grid_no(destination)));
    unit.ai().destination = std::uint32_t(destination);
    return result != 0;
}

bool escape_via_room_exit(order_list_t& orders, unit::unit_t& unit, walk_mode mode, std::int32_t room,
                          const unit::unit_t& threat)
{
    if (!unit.system)
        return false;
    const stratum::grid_point own = stratum::cell_center(unit.area);
    const stratum::grid_point other = stratum::cell_center(threat.area);
    const auto squared = [](stratum::grid_point a, stratum::grid_point b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    };
    std::optional<stratum::cell_pos> chosen;
    float nearest = 0.0f;
    for (const stratum::grid_no exit : stratum::cells_of_room(floor_cells_t(*unit.system).view(), room)) {
        const stratum::cell_pos cell = stratum::from_grid_no(exit);
        const stratum::grid_point point = stratum::cell_center(stratum::cell_box::single(cell));
        const float to_unit = squared(point, own);
        if (to_unit < squared(point, other) && (!chosen || to_unit < nearest)) {
            chosen = cell;
            nearest = to_unit;
        }
    }
    if (!chosen)
        return false;
    const std::int32_t result = step_toward_box(orders, unit, mode, false, false, stratum::cell_box::single(*chosen));
    unit.ai().destination = std::uint32_t(stratum::to_grid_no(*chosen));
    return result != 0;
}

bool flee_points(order_list_t& orders, unit::unit_t& unit, walk_mode mode, std::span<const stratum::grid_point> points)
{
    const bool room = in_room(unit);
    struct scored_t {
        std::int32_t direction;
        float value;
    };
    std::vector<scored_t> scored;
    for (std::int32_t direction = 0; direction < 8; ++direction) {
        const stratum::grid_point from = stratum::cell_center(moved_box(unit.area, direction));
        float farthest = -INFINITY;
        for (const stratum::grid_point& point : points) {
            const float dx = std::fabs(from.x - point.x);
            const float dy = std::fabs(from.y - point.y);
            farthest = std::max(farthest, room ? std::max(dx, dy) : dx + dy);
        }
        scored.push_back({direction, farthest});
    }
    shuffle_with_unit(unit, std::span(scored));
    std::stable_sort(scored.begin(), scored.end(), [](const scored_t& a, const scored_t& b) { return a.value > b.value; });
    unit.ai().destination = no_cell_index;
    std::vector<step_record_t> steps;
    for (const scored_t& s : scored)
        steps.push_back(record_of(s.direction, moved_box(unit.area, s.direction)));
    return try_steps(orders, unit, mode, false, steps) == 1;
}

bool flee_from(order_list_t& orders, unit::unit_t& unit, walk_mode mode, const unit::unit_t& threat)
{
    std::vector<stratum::grid_point> points{stratum::cell_center(threat.area)};
    if (unit.system)
        collect_tracked_unit_centres(*unit.system, points);
    return flee_points(orders, unit, mode, points);
}

std::int32_t wander(order_list_t& orders, unit::unit_t& unit, walk_mode mode)
{
    ai_t& ai = unit.ai();
    if (ai.trail.empty())
        return 0;
    ai.destination = no_cell_index;
    std::vector<step_record_t> steps = shuffled_steps(unit);
    std::stable_sort(steps.begin(), steps.end(), [&](const step_record_t& a, const step_record_t& b) {
        return age_in(ai.trail, a.cell) > age_in(ai.trail, b.cell);
    });
    return try_steps(orders, unit, mode, false, steps) == 1 ? 1 : -1;
}

} // namespace orvane::battle::logic
