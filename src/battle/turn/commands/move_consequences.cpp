#include "battle/turn/commands/move_consequences.h"

#include "battle/logic/commands/unit_controllers.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/unit_activation.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle::logic {

namespace {

struct walked_moves_t {
    unit::unit_t* player = nullptr; // the first player among the moves
    std::int32_t player_old_cell = -1;
    system_t* npc_system = nullptr; // the floor of the enemies and companions that moved
};

// Walks the moves in map order: the first player is kept for the end, every enemy or
// companion is handed to `npc_moved` (unit, current cell, old cell).
template <typename NpcMoved>
walked_moves_t walk_moves(const moves_t& moves, NpcMoved&& npc_moved)
{
    walked_moves_t walked;
    for (const auto& [id, entry] : moves.units) {
        const std::shared_ptr<unit::unit_t> moved = entry.unit.lock();
        if (!moved)
            continue;
        if (moved->kind() == unit::object_kind::player) {
            if (!walked.player)
                walked = {moved.get(), entry.old_cell, walked.npc_system};
        } else if (moved->is_npc()) {
            walked.npc_system = moved->system;
            npc_moved(*moved, battle::cell_index(*moved), entry.old_cell);
        }
    }
    return walked;
}

// The player of the floor whose enemies or companions moved; none when no such unit moved.
std::shared_ptr<unit::player_unit_t> player_to_refresh(const walked_moves_t& walked)
{
    return walked.npc_system ? get_player_unit(*walked.npc_system) : nullptr;
}

} // namespace

std::int32_t run_scoped(act::action_t& action, const moves_t& moves, std::int32_t flag)
{
    turn_rules_t& rules = turn_rules();
    const walked_moves_t walked = walk_moves(moves, [&](unit::unit_t& unit, std::int32_t cell, std::int32_t old_cell) {
        if (cell != old_cell && (unit.side_flags & unit::side_party_bits) && unit.system)
            set_enemy_ai_flag(*unit.system);
        rules.run_cell_reaction(action, unit, cell, old_cell);
    });
    if (walked.player) {
        rules.on_player_relocated(action, *walked.player, battle::cell_index(*walked.player), walked.player_old_cell);
        return 1;
    }
    const auto player = player_to_refresh(walked);
    if (!player)
        return 0;
    if (flag == 0)
        return -1;
    rules.refresh_sight_with_value(action, *player, battle::cell_index(*player), player->sight_radius(), 0, 1);
    return 0;
}

std::int32_t run_scoped_plain(order_list_t& orders, const moves_t& moves, std::int32_t flag)
{
    turn_rules_t& rules = turn_rules();
    const walked_moves_t walked = walk_moves(moves, [&](unit::unit_t& unit, std::int32_t, std::int32_t old_cell) {
        rules.run_cell_reactions(orders, unit, old_cell);
    });
    if (walked.player) {
        rules.on_player_moved(orders, *walked.player, battle::cell_index(*walked.player), walked.player_old_cell,
                              false, true);
        return 1;
    }
    const auto player = player_to_refresh(walked);
    if (!player)
        return 0;
    if (flag == 0)
        return -1;
    rules.refresh_sight_with_actor(orders, *player, battle::cell_index(*player), player->sight_radius(), 0, 1);
    return 0;
}

} // namespace orvane::battle::logic
