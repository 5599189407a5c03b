#include "battle/turn/moves/player_steps.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/trail_keeping.h"
#include "battle/logic/commands/unit_controllers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/orders/unit_visibility.h"
#include "battle/logic/steps/position_override.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/player_side.h"
#include "battle/system/world/system.h"
#include "battle/turn/commands/command_runner.h"
#include "battle/turn/moves/on_object_state.h"
#include "battle/turn/moves/player_sight.h"
#include "battle/turn/moves/sight_orders.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/npc_units.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t reach_distance = 5;
constexpr std::int32_t exit_memory_limit = 5;

stratum::cell_box area_at(const unit::unit_t& unit, std::int32_t cell)
{
    return stratum::box_at(unit.area, stratum::from_grid_no(cell));
}

void mark_floor(stratum::stratum_t& floor, std::int32_t room, std::int32_t cell, unit::sight_t sight)
{
    if (!sight.unlimited && room >= 0)
        floor.mark_room_seen(room);
    if (cell >= 0)
        floor.mark_lit(stratum::from_grid_no(cell), sight.unlimited ? 1 : 0);
}

// Every enemy in the room the player left remembers its other exits.
void remember_left_room(system_t& system, const stratum::floor_view_t& view, std::int32_t old_room,
                        std::int32_t new_cell)
{
    const std::span<const stratum::grid_no> exits = stratum::cells_of_room(view, old_room);
    for (const auto& [id, object] : system.units) {
        auto* enemy = dynamic_cast<unit::enemy_unit_t*>(object.get());
        if (!enemy || !(enemy->side_flags & unit::side_foe_bits))
            continue;
        if (stratum::room_at(view, {enemy->area.x0, enemy->area.y0}).first != old_room)
            continue;
        for (const stratum::grid_no exit : exits)
            if (exit != new_cell)
                record_trail(enemy->ai().exit_memory, exit, exit_memory_limit);
    }
}

bool reach_candidate(const unit::unit_t& unit, const stratum::cell_box& player_area)
{
    if (!(unit.side_flags & unit::side_foe_bits) || (unit.race && unit.race->is_inert()))
        return false;
    if (unit.is_hidden() || unit.is_inert_by_passive())
        return false;
    return stratum::box_distance(unit.area, player_area) <= reach_distance;
}

struct reach_result_t {
    bool a1 = false;
    bool a2 = false;
};

reach_result_t test_reach(unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell,
                          player_passive_flags_t switches)
{
    turn_rules_t& rules = turn_rules();
    const stratum::cell_box at_new = area_at(player, new_cell);
    const stratum::cell_box at_old = area_at(player, old_cell);
    reach_result_t result;
    for (const auto& [id, object] : player.system->units) {
        auto* unit = dynamic_cast<unit::unit_t*>(object.get());
        if (!unit || unit == &player || !reach_candidate(*unit, at_new))
            continue;
        if (switches.kind_152 && !result.a1)
            result.a1 = rules.basic_skill_reaches(*unit, at_new) && !rules.basic_skill_reaches(*unit, at_old);
        if (switches.kind_153 && !result.a2 && rules.basic_skill_reaches(player, unit->area)) {
            position_override_t override_;
            override_.move(player, at_old);
            result.a2 = !rules.basic_skill_reaches(player, unit->area);
        }
    }
    return result;
}

void follow_with_proxy(system_t& system, const unit::unit_t& player)
{
    if (system.player_proxy) {
        system.player_proxy->area = player.area;
        system.player_proxy->dir = player.dir;
    }
}

template <class Refresh>
void refresh_hiders(Refresh&& refresh)
{
    std::vector<std::weak_ptr<unit::npc_unit_t>>& hiders = hider_list();
    std::erase_if(hiders, [](const std::weak_ptr<unit::npc_unit_t>& hider) { return hider.expired(); });
    // A copy: a refresh may enter new hiders.
    const std::vector<std::weak_ptr<unit::npc_unit_t>> live = hiders;
    for (const std::weak_ptr<unit::npc_unit_t>& hider : live)
        if (const std::shared_ptr<unit::npc_unit_t> unit = hider.lock())
            refresh(*unit);
}

} // namespace

void player_step_core(unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell, unit::sight_t sight,
                      const on_object_handler_t& on_object, const reach_handler_t& on_reach)
{
    system_t& system = *player.system;
    stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
    const bool moved = new_cell != old_cell;
    const std::int32_t new_room = floor ? stratum::room_of(floor->view(), new_cell) : -1;
    notify_on_object_change(player, player.controller(), on_object);
    if (floor)
        mark_floor(*floor, new_room, new_cell, sight);
    keep_trail(player, old_cell, new_cell, nullptr);
    if (floor && old_cell >= 0) {
        const std::int32_t old_room = stratum::room_of(floor->view(), old_cell);
        if (old_room >= 0 && old_room != new_room)
            remember_left_room(system, floor->view(), old_room, new_cell);
    }
    if (!moved || !on_reach || old_cell < 0 || new_cell < 0)
        return;
    const player_passive_flags_t switches = player_passive_flags(system);
    if (!switches.kind_152 && !switches.kind_153)
        return;
    const reach_result_t reach = test_reach(player, new_cell, old_cell, switches);
    if (reach.a1 || reach.a2)
        on_reach(reach.a1, reach.a2);
}

void on_player_moved(order_list_t& out, unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell,
                     bool unchained, bool recheck)
{
    const unit::sight_t sight = player.sight_radius();
    player_step_core(
        player, new_cell, old_cell, sight,
        [&](bool on) { act::emit_change_aura(out, player, on ? 1 : 0, unchained); },
        [&](bool entered, bool brought) { run_reach_reactions(out, player, entered, brought); });
    refresh_hiders([&](unit::npc_unit_t& hider) { hider.refresh_hiding(out, true, &player); });
    follow_with_proxy(*player.system, player);
    refresh_sight_with_actor(out, player, new_cell, sight, unchained, recheck);
}

void on_player_relocated(act::action_t& owner, unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell)
{
    if (new_cell != old_cell)
        set_enemy_ai_flag(*player.system);
    const unit::sight_t sight = player.sight_radius();
    player_step_core(
        player, new_cell, old_cell, sight,
        [&](bool on) { make_change_aura_so(owner, player.unit_id, {2, player.aura()}, on ? 1 : 0); }, {});
    refresh_hiders([&](unit::npc_unit_t& hider) { hider.refresh_hiding_forced(owner); });
    follow_with_proxy(*player.system, player);
    refresh_sight_with_value(owner, player, new_cell, sight, false, true);
}

} // namespace orvane::battle::logic
