#include "battle/logic/outcomes/defeat_settlement.h"

#include "battle/logic/actions/weighted_picks.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/outcomes/reward_faults.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/system/population/defeat_drops.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/rules/floor_candidates.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t death_spread_kind = 125;
constexpr std::int32_t money_variable = 3;
constexpr std::int32_t money_cap_config = 9;
constexpr std::int32_t object_drop_chance_config = 155;
constexpr std::int32_t object_drop_weight_config = 156;
constexpr std::int32_t youriki_draws_config = 189;
constexpr std::int32_t boss_cell_x_variable = 19;
constexpr std::int32_t boss_cell_y_variable = 20;
constexpr std::int32_t boss_direction_variable = 21;
constexpr std::int32_t deviltry_reward_first = 48;
constexpr std::int32_t random_drop_kind = 4;
constexpr std::int32_t carried_drop_kind = 5;
constexpr std::int32_t boss_stage_byte = 5;

bool is_object_unit(const unit::unit_t& unit)
{
    return unit.race && unit.race->is_object_unit();
}

bool on_boss_stage(const system_t& battle)
{
    return ((std::uint32_t(battle.stage_entry_id) >> 16) & 0xFF) == boss_stage_byte;
}

stratum::grid_no cell_of(const unit::unit_t& unit)
{
    return stratum::to_grid_no({unit.area.x0, unit.area.y0});
}

// An object unit may leave one of the floor's initial items.
void drop_from_object(system_t& battle, unit::unit_t& victim, std::int32_t cause, const drop_callback_t& on_drop)
{
    if (cause == 6 || victim.race->no_drops())
        return;
    auto& stream = data::change_dungeon_record().stream(data::stream_t::chance);
    if (!random_chance(stream, data::config_real(object_drop_chance_config, 0.1)))
        return;
    const std::int32_t floor_id = battle.floor_info ? battle.floor_info->floor_id : 0;
    const double kind6_factor = data::config_int(object_drop_weight_config, 1);
    std::vector<weighted_entry_t<const info::unitinf_t*>> entries;
    for (const info::candidate_t& candidate : info::pick_initial_items(floor_id, true))
        if (const info::unitinf_t* row = info::find_unitinf(candidate.id))
            entries.push_back({row->kind == 6 ? candidate.weight * kind6_factor : candidate.weight, row});
    if (const info::unitinf_t* const* row = pick_weighted_value<const info::unitinf_t*>(stream, entries))
        drop_item_near(victim, data::item_t(*row, 0), random_drop_kind, on_drop);
}

void note_boss_position(const unit::unit_t& victim)
{
    data::set_variable(boss_cell_x_variable, victim.area.x0 - 2);
    data::set_variable(boss_cell_y_variable, victim.area.y0 - 2);
    data::set_variable(boss_direction_variable, victim.dir);
}

void grant_rewards(system_t& battle, unit::unit_t* killer, unit::unit_t& victim, const defeat_callbacks_t& callbacks)
{
    grant_experience(battle, killer, victim, callbacks.experience, callbacks.level, base_experience(victim));
    if (killer && ally_bits(*killer) != 0)
        grant_youriki(battle, victim, false, callbacks.youriki);
    grant_money(victim, callbacks.money);
}

void grant_deviltry_reward(system_t& battle, unit::unit_t* killer, unit::unit_t& victim, const dp_callback_t& on_dp)
{
    if (hostile_bits(victim) == 0 || (killer && ally_bits(*killer) == 0) || !victim.race ||
        victim.race->no_drops() || victim.race->is_object_unit())
        return;
    const std::int32_t k = is_lesser_kind(victim) ? 1 : last_of_kind(battle, victim) ? 2 : 0;
    std::int32_t amount = scaled_config(battle, deviltry_reward_first + k);
    if (amount != 0)
        on_dp(amount);
}

// Where the party collects what a defeat leaves: the player's cell, else the victim's.
stratum::grid_no collecting_cell(system_t& battle, const unit::unit_t& victim)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(battle);
    return cell_of(player ? *player : victim);
}

// A collectable the floor names for the victim's family, else a bonus drop, both at the player.
void offer_collectable(system_t& battle, unit::unit_t& victim)
{
    if (!has_hostile_bit(victim, 0) && !is_lesser_kind(victim))
        return;
    const std::int32_t row_id = victim.race ? victim.race->id : 0;
    if (const std::int32_t item = kotodama_drop(battle, row_id, is_lesser_kind(victim))) {
        data::change_capture_record().kotodama_events.push_back({item, collecting_cell(battle, victim)});
        return;
    }
    offer_bonus_drop(battle, victim, false);
}

float random_drop_chance(const system_t& battle)
{
    const auto& chances = battle.rules.drop_chances;
    switch (battle.stage_entry_id) {
    case 0x25100008:
        return chances[1];
    case 0x25100009:
        return chances[2];
    case 0x2510000a:
        return chances[3];
    default:
        return chances[0];
    }
}

void drop_random_item(system_t& battle, unit::unit_t& victim, const drop_callback_t& on_drop)
{
    if (!random_chance(battle.rng_item, double(random_drop_chance(battle))))
        return;
    const std::int32_t id = data::pick_config_weighted(battle.rng_item, true);
    if (const info::unitinf_t* row = info::find_unitinf(id))
        drop_item_near(victim, data::item_t(row, 0), random_drop_kind, on_drop);
}

void grant_companion_youriki(system_t& battle, std::int32_t id, unit::unit_t& victim, bool flag,
                             const youriki_callback_t& on_youriki)
{
    std::int32_t total = 0;
    const std::int32_t draws = data::config_int(youriki_draws_config, 1);
    // The battle keeps no reward row yet, so each draw that succeeds adds 1.
    for (std::int32_t i = 0; i < draws; ++i)
        if (youriki_drop(battle, id, victim, flag) > 0)
            ++total;
    if (total <= 0)
        return;
    std::int32_t amount = total;
    on_youriki(id, victim, amount);
    if (id != 0) {
        const std::int32_t stored = data::valet_youriki(id);
        data::youriki_rank_for(id, stored, stored + total);
    }
}

} // namespace

void on_unit_defeated(unit::unit_t* killer, unit::unit_t& victim, unit::unit_t* actor, std::int32_t cause,
                      const defeat_callbacks_t& callbacks)
{
    (void)actor; // no unit keeps a no-reward mark yet, so every actor's mark reads clear
    system_t& battle = *victim.system;
    if (victim.has_passive_kind(passive::darkness))
        callbacks.darkness();
    if (is_object_unit(victim)) {
        drop_from_object(battle, victim, cause, callbacks.drop);
        return;
    }
    if (is_boss_like(victim) || on_boss_stage(battle))
        note_boss_position(victim);
    if (cause != 6) {
        if (!victim.race)
            report_reward_fault(victim.unit_id, "no unit row", "reward, record or drop");
        if (!is_boss_like(victim)) {
            battle.defeat_recorded = true;
            if (victim.race)
                data::add_defeated_race(victim.race->id);
        }
        if (cause < 3)
            grant_rewards(battle, killer, victim, callbacks);
        grant_deviltry_reward(battle, killer, victim, callbacks.dp);
        drop_carried_items(victim, callbacks.drop);
        offer_collectable(battle, victim);
        if (victim.race && !victim.race->no_late_drops()) {
            drop_carried_items(victim, callbacks.drop);
            if (has_hostile_bit(victim, 2))
                drop_random_item(battle, victim, callbacks.drop);
        }
    }
    apply_death_passives({victim, battle, callbacks.conditions});
}

void offer_bonus_drop(system_t& battle, unit::unit_t& victim, bool variant)
{
    const std::int32_t kind = youkon_drop(battle, is_lesser_kind(victim), variant);
    const std::int32_t count = kind != 0 ? youkon_amount(battle, kind) : 0;
    if (count <= 0)
        return;
    auto& cells = data::change_capture_record().youkon_cells;
    cells.insert(cells.end(), std::size_t(count), collecting_cell(battle, victim));
}

void drop_carried_items(unit::unit_t& victim, const drop_callback_t& on_drop)
{
    auto* enemy = dynamic_cast<unit::enemy_unit_t*>(&victim);
    if (!enemy || enemy->state().carried.empty())
        return;
    for (const data::item_t& item : enemy->carried_list()) {
        if (item.row)
            drop_item_near(victim, item, carried_drop_kind, on_drop);
        else
            report_reward_fault(victim.unit_id, "carried item " + std::to_string(item.id) + " has no row", "item");
    }
}

bool drop_item_near(unit::unit_t& unit, const data::item_t& entry, std::int32_t kind, const drop_callback_t& on_drop)
{
    if (!entry.row)
        return false;
    system_t& battle = *unit.system;
    const stratum::cell_pos own{unit.area.x0, unit.area.y0};
    const cell_search_t search = find_adjacent_cell(own, 0, placement_request(battle, *entry.row, false), 0, std::nullopt);
    const dropped_item_t dropped = drop_item(battle, search.found ? search.cell : own, kind, entry, nullptr);
    if (!dropped.item)
        return false;
    on_drop(unit, dropped.item, dropped.node);
    return true;
}

void grant_youriki(system_t& battle, unit::unit_t& victim, bool flag, const youriki_callback_t& on_youriki)
{
    if (is_boss_like(victim)) {
        std::vector<std::int32_t> ids;
        for (const auto& [id, record] : data::unpack_valets()) {
            const info::unitinf_t* row = info::find_unitinf(id);
            if (!row || !row->summoned_kind())
                ids.push_back(id);
        }
        for (const std::int32_t id : ids)
            grant_companion_youriki(battle, id, victim, flag, on_youriki);
        return;
    }
    if (data::active_valets().empty())
        return;
    std::vector<std::int32_t> ids;
    collect_living_tracked_unit_ids(battle, ids);
    for (const std::int32_t id : ids)
        grant_companion_youriki(battle, id, victim, flag, on_youriki);
}

void grant_money(unit::unit_t& victim, const money_callback_t& on_money)
{
    auto* enemy = dynamic_cast<unit::enemy_unit_t*>(&victim);
    if (!enemy || !enemy->state().stored_set || enemy->state().stored_amount <= 0)
        return;
    unit::unit_state_t& state = enemy->change_state();
    const std::int64_t amount = state.stored_amount;
    state.stored_amount = 0;
    state.stored_set = true;
    const std::int64_t current = std::max(0, data::get_variable(money_variable));
    const std::int64_t cap = data::config_int(money_cap_config, 99999999);
    const std::int64_t next = std::min(current + amount, cap);
    std::int32_t gain = std::int32_t(std::clamp<std::int64_t>(next - current, INT32_MIN, INT32_MAX));
    if (gain <= 0)
        return;
    data::set_variable(money_variable, std::int32_t(next));
    on_money(victim, gain);
}

void apply_death_passives(const death_passive_context_t& context)
{
    unit::unit_t& victim = context.victim;
    if (!victim.has_passive_kind(death_spread_kind))
        return;
    death_spread_map_t spread;
    for (const auto& [row, count] : victim.collect_passives(death_spread_kind))
        spread_condition_on_death({victim, context.battle, spread}, *row);
    for (auto& [serial, added] : spread) {
        std::sort(added.rows.begin(), added.rows.end(),
                  [](const info::conditioninf_t* a, const info::conditioninf_t* b) { return a->id < b->id; });
        added.rows.erase(std::unique(added.rows.begin(), added.rows.end()), added.rows.end());
        context.on_conditions(victim, *added.target, std::move(added.rows), added.values_before,
                              added.target->passive_values());
    }
}

void spread_condition_on_death(const death_spread_context_t& context, const info::passiveinf_t& entry)
{
    const info::conditioninf_t* condition = info::find_condition(entry.param);
    if (!condition)
        return;
    // Copied: a condition may change the unit map.
    std::vector<std::shared_ptr<unit::unit_t>> targets;
    for (const auto& [serial, object] : context.battle.units)
        if (auto target = std::dynamic_pointer_cast<unit::unit_t>(object);
            target && target->race && target->race->id == entry.ivalue[0])
            targets.push_back(std::move(target));
    for (const std::shared_ptr<unit::unit_t>& target : targets) {
        std::vector<std::int32_t> before = target->passive_values();
        if (!add_condition_to_unit(*target, context.victim, *condition, 0, table_turns, 0).added)
            continue;
        const auto [entry_of_target, first] = context.spread.try_emplace(target->unit_id);
        if (first) {
            entry_of_target->second.target = target.get();
            entry_of_target->second.values_before = std::move(before);
        }
        entry_of_target->second.rows.push_back(condition);
    }
}

} // namespace orvane::battle::logic
