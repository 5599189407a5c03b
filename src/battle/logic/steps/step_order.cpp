#include "battle/logic/steps/step_order.h"

#include "battle/act/orders/movement_orders.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <cmath>
#include <optional>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t no_step = 8;
constexpr double swerve_chance = 0.5;
constexpr double frames_per_second = 30.0;
// The step kinds of the move order: the pace of a unit's own step, a brisk step, the player's
// step while a command waits.
constexpr std::int32_t plain_pace = 0;
constexpr std::int32_t brisk_pace = 1;
constexpr std::int32_t pending_pace = 2;

// The two step streams of the dungeon run: the first decides whether a step turns aside, the
// second how. Every draw marks the record changed.
Xorshift::xorshift_t<32>& step_stream(data::stream_t which)
{
    return data::change_dungeon_record().stream(which);
}

bool draw_chance(data::stream_t which, double chance)
{
    return random_chance(step_stream(which), chance);
}

bool is_player_unit(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_player;
}

bool command_pending(const unit::unit_t& unit)
{
    return is_player_unit(unit) && unit.system && unit.system->has_repeat_request();
}

stratum::cell_box grown(const stratum::cell_box& box, std::int32_t by)
{
    return {box.x0 - by, box.y0 - by, box.x1 + by, box.y1 + by};
}

// The unit's box at the new top-left cell, when it lies on the floor.
std::optional<stratum::cell_box> box_on_floor(stratum::cell_pos corner, std::int32_t size)
{
    const std::int64_t x1 = std::int64_t(corner.x) + size;
    const std::int64_t y1 = std::int64_t(corner.y) + size;
    if (corner.x < 0 || corner.y < 0 || size < 1 || x1 > stratum::grid_width || y1 > stratum::grid_height)
        return std::nullopt;
    return stratum::cell_box{corner.x, corner.y, std::int32_t(x1), std::int32_t(y1)};
}

// A confused unit's step: none when it keeps the wanted direction; -2 when it loses the step.
constexpr std::int32_t step_lost = -2;
std::optional<std::int32_t> confused_direction(unit::unit_t& unit)
{
    if (command_pending(unit))
        return std::nullopt;
    if (!draw_chance(data::stream_t::step_first, config::confused_step_redirect.read()))
        return std::nullopt;
    if (draw_chance(data::stream_t::step_second, config::confused_step_swallow.read()))
        return step_lost;
    const auto start = std::int32_t(uniform_below(step_stream(data::stream_t::step_second), 8));
    for (std::int32_t i = 0; i < 8; ++i) {
        const std::int32_t direction = (start + i) % 8;
        if (direction != unit.dir && can_step(unit, direction, move_mode::party))
            return direction;
    }
    return std::nullopt;
}

// Whether a swerve into the box keeps a companion beside the player and off marked objects.
bool swerve_allowed(unit::unit_t& unit, const stratum::cell_box& box, bool avoid_marked)
{
    if (unit.side_flags & unit::side_companion)
        if (const auto player = get_player_unit(*unit.system); player && !stratum::is_adjacent(box, player->area))
            return false;
    return !(avoid_marked && !marked_object_cells(*unit.system).empty() && box_has_marked_object(*unit.system, box));
}

std::optional<std::int32_t> swerved_direction(unit::unit_t& unit, const step_t& step)
{
    if (step.mode != walk_mode::brisk && !draw_chance(data::stream_t::step_first, swerve_chance))
        return std::nullopt;
    const std::int32_t side = draw_chance(data::stream_t::step_second, swerve_chance) ? -1 : 1;
    for (const std::int32_t turn : {side, -side}) {
        const std::int32_t direction = stratum::rotate_direction(step.direction, turn);
        if (can_step(unit, direction, move_mode::party) &&
            swerve_allowed(unit, moved_box(unit.area, direction), step.avoid_marked))
            return direction;
    }
    return std::nullopt;
}

// The box one step further than the new box, where the player notices what lies ahead.
stratum::cell_box look_ahead_box(const stratum::cell_box& box, std::int32_t direction)
{
    switch (direction) {
    case 0:
        return {box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1};
    case 2:
        return {box.x0, box.y0 - 1, box.x1 + 1, box.y1 + 1};
    case 4:
        return {box.x0 - 1, box.y0, box.x1 + 1, box.y1 + 1};
    case 6:
        return {box.x0 - 1, box.y0 - 1, box.x1, box.y1 + 1};
    default:
        return moved_box(box, direction);
    }
}

bool near_step(const unit::unit_t& other, const stratum::cell_box& around, const stratum::cell_box& behind)
{
    return other.get_hp() >= 1.0 &&
           (stratum::area_overlaps(other.area, around) || stratum::area_overlaps(other.area, behind));
}

// Whether the player's step into the box notices something: a floor object in the box or just
// ahead, or a hostile unit beside the way.
bool notices(unit::unit_t& player, const stratum::cell_box& box, std::int32_t direction)
{
    system_t& system = *player.system;
    if (system.lowers.any_in_range(box))
        return true;
    bool ahead = false;
    system.lowers.any_in_box(look_ahead_box(box, direction),
                             [&](unit::lower_t& lower) { return ahead = is_passable_object(lower); });
    if (ahead)
        return true;
    const stratum::cell_box around = grown(box, 1);
    const stratum::cell_pos step = stratum::direction_vector(direction);
    const stratum::cell_box behind{around.x0 - step.x, around.y0 - step.y, around.x1 - step.x, around.y1 - step.y};
    std::weak_ptr<unit::unit_t>& remembered = noticed_unit();
    if (const auto unit = remembered.lock(); unit && near_step(*unit, around, behind))
        return true;
    remembered.reset();
    for (const auto& [id, object] : system.units) {
        auto unit = std::dynamic_pointer_cast<unit::unit_t>(object);
        if (unit && (unit->side_flags & unit::side_foe_bits) && near_step(*unit, around, behind)) {
            remembered = unit;
            return true;
        }
    }
    return false;
}

double step_seconds(const unit::unit_t& unit)
{
    // The unit row's move duration in frames.
    const std::int32_t frames = unit.race ? unit.race->class_or_limit : 0;
    return frames != 0 ? frames / frames_per_second : std::nan("");
}

} // namespace

std::weak_ptr<unit::unit_t>& noticed_unit()
{
    static std::weak_ptr<unit::unit_t> unit;
    return unit;
}

bool move_unit(order_list_t& orders, unit::unit_t& unit, const step_t& step)
{
    if (step.direction < 0 || step.direction > no_step)
        return false;
    std::int32_t direction = step.direction;
    std::optional<std::int32_t> turned;
    if (unit.has_passive_kind(passive::confusion) && !step.forced)
        turned = confused_direction(unit);
    else if (unit.has_passive_kind(passive::swerve) && step.mode != walk_mode::ground && unit.system)
        turned = swerved_direction(unit, step);
    if (turned == step_lost)
        return true;
    if (turned)
        direction = *turned;

    const stratum::cell_box moved = moved_box(unit.area, direction);
    const std::optional<stratum::cell_box> box = box_on_floor({moved.x0, moved.y0}, unit.size);
    if (!box)
        return false;
    unit.dir = direction;
    unit.area = *box;

    const bool player = is_player_unit(unit);
    const bool pending = command_pending(unit);
    bool noticed = player && !step.skip_notices && unit.system && notices(unit, unit.area, direction);
    if (pending)
        noticed = false;
    std::int32_t pace = step.mode != walk_mode::plain ? brisk_pace : plain_pace;
    if (player)
        pace = pending ? pending_pace : plain_pace;
    orders.push_back(std::make_shared<act::move_t>(
        unit.unit_id, std::array{unit.area.x0, unit.area.y0}, direction, step_seconds(unit), player,
        (unit.side_flags & unit::side_companion) != 0, noticed, pace, player ? unit.unit_id : 0));
    return true;
}

} // namespace orvane::battle::logic
