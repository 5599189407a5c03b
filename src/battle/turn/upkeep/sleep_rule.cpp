#include "battle/turn/upkeep/sleep_rule.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t sleep_kind = 84;
constexpr std::int32_t asleep_id = unit::inert_passive_id; // 0x24000019
constexpr double sleep_limit = 2147483647.0;

const stratum::stratum_t* floor_of(const system_t& system)
{
    return system.stratum_holder ? system.stratum_holder->floor() : nullptr;
}

// The player stands in the enemy's room or within its sight.
bool player_in_reach(const unit::unit_t& enemy, const unit::unit_t& player, const stratum::floor_view_t& floor,
                     std::int32_t room)
{
    if (stratum::room_at(floor, {player.area.x0, player.area.y0}).first == room)
        return true;
    const unit::sight_t sight = enemy.sight_radius();
    return sight.unlimited || stratum::corner_step_distance(enemy.area, player.area) <= sight.radius;
}

bool cannot_fall_asleep(const unit::unit_t& enemy, const stratum::floor_view_t& floor, std::int32_t room)
{
    for (const std::int32_t id : enemy.passive_values())
        if (const info::conditioninf_t* row = info::find_condition(id); row && row->cannot_fall_asleep())
            return true;
    bool object_under = false;
    enemy.system->lowers.any_in_box(enemy.area, [&object_under](unit::lower_t&) { return object_under = true; });
    if (object_under)
        return true;
    const std::int32_t width = std::int32_t(stratum::grid_width);
    if (width <= 0)
        return false;
    return std::ranges::any_of(stratum::cells_of_room(floor, room), [&](stratum::grid_no exit) {
        const std::int32_t dx = std::abs(exit % width - enemy.area.x0);
        const std::int32_t dy = std::abs(exit / width - enemy.area.y0);
        return std::max(dx, dy) < 2;
    });
}

float sleep_chance(const unit::unit_t& enemy)
{
    float chance = 0.0f;
    for (const auto& [row, count] : enemy.collect_passives(sleep_kind))
        chance = std::max(chance, row->fvalue[1]);
    return chance;
}

bool fall_asleep(unit::unit_t& enemy, order_list_t& out, const unit::unit_t* acting)
{
    ai_t& ai = enemy.ai();
    if (!ai.morph)
        ai.morph = morph_t{enemy.seeds, 0};
    if (!random_chance(ai.morph->state, double(sleep_chance(enemy))) || !info::find_condition(asleep_id))
        return false;
    const data::passive_result_t result =
        enemy.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{asleep_id}), sleep_limit);
    if (!result.changed)
        return false;
    rules_port().log_outcome(out, enemy, result.previous, enemy.passive_values(), {asleep_id}, acting);
    return true;
}

} // namespace

bool wake_up(unit::unit_t& enemy, order_list_t& out, const unit::unit_t* acting)
{
    const data::passive_result_t result = enemy.remove_passive(asleep_id);
    if (result.changed)
        rules_port().log_outcome(out, enemy, result.previous, enemy.passive_values(), {}, acting);
    return result.changed;
}

bool sleep_rule(unit::unit_t& enemy, order_list_t& out, const unit::unit_t* acting)
{
    system_t& system = *enemy.system;
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    if (enemy.has_passive_id(asleep_id)) {
        if (player && stratum::is_adjacent(player->area, enemy.area) && wake_up(enemy, out, acting))
            return false;
        return !turn_rules().wake_by_listeners(enemy);
    }
    const stratum::stratum_t* floor = floor_of(system);
    if (!floor)
        return false;
    const stratum::floor_view_t view = floor->view();
    const std::int32_t room = stratum::room_at(view, {enemy.area.x0, enemy.area.y0}).first;
    if (room < 0)
        return false;
    if (player || any_tracked_unit(system, false)) {
        if (player && player_in_reach(enemy, *player, view, room))
            return false;
        if (turn_rules().any_listener_answers(enemy, room, enemy.sight_radius()))
            return false;
    }
    if (cannot_fall_asleep(enemy, view, room))
        return false;
    return fall_asleep(enemy, out, acting);
}

} // namespace orvane::battle::logic
