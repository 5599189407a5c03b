#include "battle/system/party/placement_refresh.h"

#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/party/player_placement.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle {

namespace {

constexpr std::size_t falling_exit_variable = 22;
constexpr std::int32_t fall_applied = -1;
constexpr std::int32_t fall_conditions_skill = 0x01000055;
constexpr std::int32_t condition_effect_kind = 4;
constexpr std::int32_t aura_kind = 2;

// The conditions of the fall, given as the condition effect gives them: the row's turns for the
// unit's class (unset: the condition table's), its fourth value the table's strength column.
bool give_fall_conditions(unit::unit_t& unit)
{
    bool changed = false;
    for (const info::skillinf_t& row : info::skill_rows(fall_conditions_skill)) {
        if (row.effect_kind != condition_effect_kind)
            continue;
        const info::conditioninf_t* condition = info::find_condition(row.param);
        if (!condition)
            continue;
        const std::int32_t column = row.values[3] == info::unset_int ? 0 : row.values[3];
        const std::int32_t turns = row.values[logic::target_class(unit)];
        changed = logic::add_condition_to_unit(unit, unit, *condition, column, turns, 0).added || changed;
    }
    return changed;
}

} // namespace

void refresh_unit_conditions(system_t& system, unit::unit_t& unit, const command_chain_ptr& node, bool apply_pending)
{
    bool changed = unit.clear_stored_passives().changed;
    if (apply_pending && data::get_variable(falling_exit_variable) >= 1) {
        data::set_variable(falling_exit_variable, fall_applied);
        changed = give_fall_conditions(unit) || changed;
    }
    if (!changed)
        return;
    presentation_t& shown = *system.interface;
    const command_chain_ptr after = node ? node : shown.join_tails();
    after->push(shown.actor_condition(unit.unit_id, unit.sorted_condition_ids(), {{aura_kind, unit.aura()}}));
}

void refresh_after_placement(system_t& system, const set_player_result_t& placed)
{
    if (const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system))
        refresh_unit_conditions(system, *player, placed.node, true);
    system.visit_tracked_units([&](unit::unit_t& unit) {
        command_chain_ptr node;
        for (const auto& [valet, valet_node] : placed.valets)
            if (valet.get() == &unit)
                node = valet_node;
        refresh_unit_conditions(system, unit, node, false);
    });
    const auto pending = [](const auto& member) { return !member.second.pending_states.empty(); };
    const auto& members = data::party_record().members;
    if (std::any_of(members.begin(), members.end(), pending))
        for (auto& member : data::change_party_record().members)
            member.second.pending_states.clear();
}

} // namespace orvane::battle
