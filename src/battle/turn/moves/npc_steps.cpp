#include "battle/turn/moves/npc_steps.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/trail_keeping.h"
#include "battle/logic/orders/sight_batch.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/ranges/sight_updates.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/steps/position_override.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/party/player_side.h"
#include "battle/system/world/system.h"
#include "battle/turn/commands/command_runner.h"
#include "battle/turn/moves/on_object_state.h"
#include "battle/turn/moves/sight_orders.h"
#include "battle/turn/step/unit_activation.h"
#include "battle/unit/player_unit.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t reach_distance = 5;

stratum::cell_box area_at(const unit::unit_t& unit, std::int32_t cell)
{
    return stratum::box_at(unit.area, stratum::from_grid_no(cell));
}

std::int32_t room_of_cell(const stratum::stratum_t* floor, std::int32_t cell)
{
    return floor ? stratum::room_of(floor->view(), cell) : -1;
}

// The player's sight of the mover. By room only when the mover came, went or stayed: a move
// inside the player's room changes nothing the player sees.
void refresh_sight_of_mover(unit::unit_t& unit, unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell,
                            const stratum::stratum_t* floor, const sight_handler_t& on_sight)
{
    turn_rules_t& rules = turn_rules();
    pc_t& pc = player.pc();
    scoped_t results;
    results.blind = &pc;
    if (pc.sight_handle) {
        rules.update_sight_of(player, unit, std::int32_t(*pc.sight_handle), results);
        on_sight(std::move(results));
        return;
    }
    const std::int32_t player_room = room_of_cell(floor, battle::cell_index(player));
    if (player_room < 0)
        return;
    const bool was_in = room_of_cell(floor, old_cell) == player_room;
    const bool is_in = room_of_cell(floor, new_cell) == player_room;
    if (new_cell != old_cell && was_in == is_in)
        return;
    const stratum::cell_box place = unit.place();
    const bool in_view = room_of_cell(floor, stratum::to_grid_no({place.x0, place.y0})) == player_room
                         || near_area(player, place, player.sight_radius().radius)
                         || is_sensed_enemy(unit, sense_when_revealed);
    rules.update_sight_one(unit, unit.is_visible() && in_view, results);
    on_sight(std::move(results));
}

// Units woken by touch that the mover now overlaps act at once.
void wake_touched_units(system_t& system, const unit::unit_t& mover)
{
    for (const auto& [id, object] : system.units) {
        const auto* other = dynamic_cast<const unit::unit_t*>(object.get());
        if (!other || other == &mover || !other->race || !other->race->woken_by_touch()
            || !stratum::area_overlaps(other->area, mover.area))
            continue;
        if (!system.wake_queue)
            system.wake_queue = std::make_unique<std::deque<std::int32_t>>();
        system.wake_queue->push_back(std::int32_t(id));
    }
}

// A companion keeps the cell of the unit ahead of it in the party.
const unit::unit_t* unit_ahead_of_companion(unit::unit_t& unit, std::shared_ptr<unit::unit_t>& holder)
{
    if (!(unit.side_flags & unit::side_companion) || unit.kind() != unit::object_kind::valet)
        return nullptr;
    holder = leader_of(*unit.system, unit, true, true, false);
    return holder.get();
}

struct reach_result_t {
    bool a1 = false;
    bool a2 = false;
};

reach_result_t test_reach(unit::unit_t& unit, unit::unit_t& player, std::int32_t new_cell, std::int32_t old_cell,
                          player_passive_flags_t switches)
{
    turn_rules_t& rules = turn_rules();
    reach_result_t result;
    if (switches.kind_152 && rules.basic_skill_reaches(unit, player.area)) {
        position_override_t override_;
        override_.move(unit, area_at(unit, old_cell));
        result.a1 = !rules.basic_skill_reaches(unit, player.area);
    }
    if (switches.kind_153)
        result.a2 = rules.basic_skill_reaches(player, area_at(unit, new_cell))
                    && !rules.basic_skill_reaches(player, area_at(unit, old_cell));
    return result;
}

} // namespace

void npc_cell_reactions(unit::unit_t& unit, std::int32_t new_cell, std::int32_t old_cell, bool with_player,
                        const sight_handler_t& on_sight, const on_object_handler_t& on_object,
                        const npc_reach_handler_t& on_reach)
{
    system_t& system = *unit.system;
    const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
    const bool moved = new_cell != old_cell;
    // The cells of inert units are cached for the floor-object rules.
    if (unit.race && unit.race->is_inert())
        system.blocking_cells_cache.reset();
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    if (with_player && player)
        refresh_sight_of_mover(unit, *player, new_cell, old_cell, floor, on_sight);
    notify_on_object_change(unit, unit.controller(), on_object);
    if (unit.race && unit.race->wakes_by_touch())
        wake_touched_units(system, unit);
    std::shared_ptr<unit::unit_t> ahead_holder;
    keep_trail(unit, old_cell, new_cell, unit_ahead_of_companion(unit, ahead_holder));

    if (!moved || !on_reach || !player || old_cell < 0 || new_cell < 0 || !(unit.side_flags & unit::side_foe_bits))
        return;
    const player_passive_flags_t switches = player_passive_flags(system);
    if (!switches.kind_152 && !switches.kind_153)
        return;
    if (stratum::box_distance(area_at(unit, new_cell), player->area) > reach_distance)
        return;
    const reach_result_t reach = test_reach(unit, *player, new_cell, old_cell, switches);
    if (reach.a1 || reach.a2)
        on_reach(*player, reach.a1, reach.a2);
}

void run_cell_reactions(order_list_t& out, unit::unit_t& unit, std::int32_t old_cell)
{
    npc_cell_reactions(
        unit, battle::cell_index(unit), old_cell, true,
        [&out, &unit](scoped_t&& results) { flush_sight_batch_plain(out, results, unit, 0); },
        [&out, &unit](bool on) { act::emit_change_aura(out, unit, on ? 1 : 0, false); },
        [&out](unit::unit_t& player, bool a1, bool a2) { run_reach_reactions(out, player, a1, a2); });
}

void run_cell_reaction(act::action_t& owner, unit::unit_t& unit, std::int32_t new_cell, std::int32_t old_cell)
{
    npc_cell_reactions(
        unit, new_cell, old_cell, true,
        [&owner](scoped_t&& results) { turn_rules().emit_discard_orders(owner, results, 0, 0, false); },
        [&owner, &unit](bool on) { make_change_aura_so(owner, unit.unit_id, {2, unit.aura()}, on ? 1 : 0); }, {});
}

} // namespace orvane::battle::logic
