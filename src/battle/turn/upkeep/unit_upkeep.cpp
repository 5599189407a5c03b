#include "battle/turn/upkeep/unit_upkeep.h"

#include "battle/act/playback/log.h"
#include "battle/logic/attack/vital_change.h"
#include "battle/logic/attack/vital_upkeep.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/logic/outcomes/deviltry_points.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/floor_ended.h"
#include "battle/turn/upkeep/floor_state_timers.h"
#include "battle/turn/upkeep/sleep_rule.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/party_gauges.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t no_step_upkeep_kind = 24;
constexpr std::int32_t no_gains_kind = 82;
constexpr std::int32_t regeneration_bonus_kind = 92;
constexpr std::int32_t step_cost_kind = 10;
constexpr std::int32_t hunger_reaction_kind = 147;
constexpr std::int32_t sacrifice_variable = 25;
constexpr std::int32_t dozing_kind = 84; // may fall asleep (sleep_rule)

double filled_scale(upkeep_t& record, const unit::unit_t& unit)
{
    if (std::isnan(record.scale))
        record.scale = unit.get_max_hp();
    return record.scale;
}

// A kind-10 entry: p = max(p16, p20 x count + p).
std::int64_t apply_step_costs(const unit::unit_t& unit, std::int64_t step)
{
    for (const auto& [row, count] : unit.collect_passives(step_cost_kind))
        step = std::max<std::int64_t>(row->param, std::int64_t(row->ivalue[0]) * count + step);
    return step;
}

std::int64_t scaled_step(std::int64_t step, double factor, std::int32_t minimum)
{
    const double scaled = std::trunc(double(step) * factor);
    return std::max<std::int64_t>(minimum, std::int64_t(std::clamp(scaled, double(INT_MIN), double(INT_MAX))));
}

// The satiety one step of the party costs.
std::int64_t step_cost(system_t& system, const unit::unit_t& player)
{
    std::int64_t step = data::config_int(101, 20);
    bool with_companion = false;
    for (const auto& [id, object] : system.units)
        if (const auto* valet = dynamic_cast<const unit::valet_unit_t*>(object.get())) {
            with_companion = true;
            step = apply_step_costs(*valet, step);
        }
    if (with_companion)
        step += data::config_int(102, 10);
    step = apply_step_costs(player, step);
    const rule_record_t& rules = system.rules;
    const info::floorinf_t* row = system.floor_info ? system.floor_info->floor_row : nullptr;
    if (row && row->hunger_floor())
        step = scaled_step(step, data::config_real(103, 0.0) + 1.0, rules.min_satiety_step);
    if (rules.satiety_factor != 0.0f)
        step = scaled_step(step, double(rules.satiety_factor) + 1.0, rules.min_satiety_step);
    return step;
}

void speak_on_satiety(order_list_t& out, unit::unit_t& player, std::int32_t before, std::int32_t after)
{
    if (after <= 0 && before > 0) {
        act::append_owned_order(out, make_speak(player, nullptr, voice::satiety_empty));
    } else if (after > 0 && after <= 10 && before > 10) {
        act::append_owned_order(out, make_speak(player, nullptr, voice::satiety_low));
    } else if (after > 10 && after <= 20 && before > 20) {
        rules_port().passive_table_test(player, hunger_reaction_kind, 0);
        act::append_owned_order(out, make_speak(player, nullptr, voice::satiety_low));
    }
}

void drain_satiety(system_t& system, order_list_t& out, unit::unit_t& player)
{
    const std::int64_t walked = std::int64_t(system.walk_points) + step_cost(system, player);
    system.walk_points = std::int32_t(std::clamp<std::int64_t>(walked, INT_MIN, INT_MAX));
    if (system.walk_points < data::config_int(104, 200))
        return;
    system.walk_points = 0;
    const std::int32_t before = data::party_record().satiety;
    data::set_satiety(before - 1);
    const std::int32_t after = data::party_record().satiety;
    auto gauge = std::make_unique<act::change_tp_t>();
    set_header(*gauge, &player, nullptr);
    gauge->serial = player.unit_id;
    gauge->value = after;
    gauge->maximum = data::party_satiety_max();
    act::append_owned_order(out, std::move(gauge));
    speak_on_satiety(out, player, before, after);
}

void satiety_step(system_t& system, order_list_t& out, unit::unit_t& player, upkeep_t& record)
{
    const double scale = filled_scale(record, player);
    data::capture_record_t& capture = data::change_capture_record();
    const std::int32_t previous = capture.last_satiety;
    const std::int32_t current =
        std::min(std::max(0, data::config_int(3, 1)), std::max(0, data::party_record().satiety));
    capture.last_satiety = current;
    const floor_info_t* floor = system.floor_info.get();
    const bool double_hunger = floor && floor->mode != 2 && floor->hunger_mode != 0;
    double weight = double_hunger ? 2.0 : 0.0;
    if (data::party_satiety() <= 0) {
        if (previous >= current) {
            weight += 1.0;
            system.walk_points = 0;
        }
    } else if (previous < current) {
        system.walk_points = 0; // refilled since the last step
    } else if (!(system.rules.flags & rule_record_t::no_satiety_drain)) {
        drain_satiety(system, out, player);
    }
    if (!double_hunger)
        add_regeneration(player, scale);
    if (weight > 0.0)
        add_starvation(player, scale, weight);
}

// Who the first loss's cause pair names: the giver's race and side bytes; nobody for (0, 0).
std::optional<killer_description_t> cause_giver(const upkeep_t& record)
{
    if (record.cause_point[0] == 0 && record.cause_point[1] == 0)
        return std::nullopt;
    const auto sides = std::uint32_t(record.cause_point[1]);
    return killer_description_t{record.cause_point[0], std::uint8_t(sides & 0xFF), std::uint8_t((sides >> 8) & 0xFF)};
}

void begin_npc_cycle(unit::unit_t& unit)
{
    ai_t& ai = unit.ai();
    ai.step_flag = true;
    ai.random_0.discard(1);
    ai.random_1.discard(1);
}

void refresh_hiding_of(unit::unit_t& unit, order_list_t& out)
{
    if (unit.is_npc())
        static_cast<unit::npc_unit_t&>(unit).refresh_hiding(out, false, nullptr);
}

} // namespace

void add_to_accumulator(unit::unit_t& unit, std::int64_t amount)
{
    std::int64_t value = unit.hp_accumulator;
    if ((value > 0 && amount < 0) || (value < 0 && amount > 0))
        value = 0;
    unit.hp_accumulator = std::int32_t(std::clamp<std::int64_t>(value + amount, INT_MIN, INT_MAX));
}

void add_regeneration(unit::unit_t& unit, double scale)
{
    const double per_level =
        data::config_real(107, 0.5) * (data::config_int(105, 200) - data::config_real(106, 1.0) * unit.level());
    double factor = 1.0;
    for (const auto& [row, count] : unit.collect_passives(regeneration_bonus_kind))
        if (row->fvalue[0] > 0.0f)
            factor += double(row->fvalue[0]) * count;
    const double units = std::trunc(std::max(0.0, per_level) * scale * factor);
    add_to_accumulator(unit, std::int64_t(std::clamp(units, double(INT_MIN), double(INT_MAX))));
}

std::int32_t add_starvation(unit::unit_t& unit, double scale, double weight)
{
    const double units = std::trunc(data::config_real(100, 0.05) * scale * -1000.0 * weight);
    const std::int32_t amount = std::int32_t(std::clamp(units, double(INT_MIN), double(INT_MAX)));
    add_to_accumulator(unit, amount);
    return amount;
}

void settle_accumulator(unit::unit_t& unit, upkeep_t& record)
{
    std::int32_t whole = unit::split_accumulator(unit.hp_accumulator);
    if (whole == 0)
        return;
    if ((unit.system->rules.flags & rule_record_t::capped_party_losses) && whole < -1)
        whole = -1;
    record.total += whole;
    if (whole > 0)
        return;
    if (record.cause == -1)
        record.cause = 4;
    record.amounts.push_back(whole);
}

order_list_t reset_controllers_at_turn_end(system_t& system)
{
    ++act::log_sequence;
    for (const auto& [id, object] : system.units)
        if (object && object->is_unit())
            static_cast<unit::unit_t&>(*object).controller().new_turn();
    order_list_t orders;
    if (const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system)) {
        log_t& controller = player->controller();
        if (controller.slow_phase == 0)
            player_step_upkeep(*player, orders, nullptr);
        else if (player->state_of_kind28() != 0)
            controller.slow_phase = 0;
    }
    system.valet_cycle_open = true;
    system.enemy_cycle_open = true;
    return orders;
}

void player_step_upkeep(unit::unit_t& player, order_list_t& out, unit::unit_t* acting)
{
    if (floor_ended())
        return;
    log_t& controller = player.controller();
    const bool first = !controller.step_flag;
    controller.step_flag = true;
    tick_unit_conditions(player, out, acting, false);
    end_world_stop(player, out, acting);
    end_loss(player, out, acting);
    spawn_passive_traps(player, out, acting);
    const dp_drain_t drain = drain_dp(player);
    if (drain.changed) {
        make_change_dp(out, player, drain.dp, nullptr);
        dp_zero_follow_up(drain.list, out, acting);
    }
    upkeep_t record;
    apply_upkeep(player, out, acting, record, upkeep_all, false);
    system_t& system = *player.system;
    // Companions kept back let the party's DP grow instead of draining it.
    if (!first && !drain.changed && any_tracked_unit(system, false))
        apply_dp_change(player, out, step_dp_gain(system), nullptr);
    if (system.world.sacrifice_state < 0) {
        system.world.sacrifice_state = 1;
        data::set_variable(sacrifice_variable, 1);
        system.walk_points = 0;
    } else {
        if (!first && !player.has_passive_kind(no_step_upkeep_kind) && player.get_hp() >= 1.0)
            satiety_step(system, out, player, record);
        // Whole hit points gathered by the passives leave the accumulator on every step but the
        // sacrifice turn, also when the satiety step does not run.
        settle_accumulator(player, record);
    }
    if (record.total == 0 && record.amounts.empty())
        return;
    if (system.world.sacrifice_state != 0 || player.has_passive_kind(no_gains_kind))
        record.total = std::min(record.total, 0);
    if ((record.total != 0 || !record.amounts.empty()) && apply_vital_change(out, player, record, acting)) {
        turn_rules().discard_npc(out, player, acting);
        record_player_defeat(nullptr, player, record.cause, cause_giver(record));
    }
}

void begin_valet_cycle(unit::unit_t& valet, order_list_t& out, unit::unit_t* acting, bool full)
{
    if (!still_on_floor(valet))
        return; // died earlier in the turn
    upkeep_t record;
    if (!full) {
        apply_upkeep(valet, out, acting, record, upkeep_all, false);
    } else {
        if (floor_ended())
            return;
        const bool first = !valet.ai().step_flag;
        begin_npc_cycle(valet);
        refresh_hiding_of(valet, out);
        tick_unit_conditions(valet, out, acting, false);
        apply_upkeep(valet, out, acting, record, upkeep_all, false);
        if (!first && !valet.has_passive_kind(no_step_upkeep_kind) && valet.get_hp() >= 1.0) {
            const double scale = filled_scale(record, valet);
            if (data::party_record().satiety > 0)
                add_regeneration(valet, scale);
            settle_accumulator(valet, record);
        }
    }
    if (record.total != 0 || !record.amounts.empty())
        turn_rules().settle_valet_upkeep(out, valet, record, acting);
}

void begin_enemy_cycle(unit::unit_t& enemy, order_list_t& out, unit::unit_t* acting)
{
    if (!still_on_floor(enemy))
        return; // died or left with its side earlier in the turn
    auto turn = std::make_unique<act::on_enemy_t>();
    set_header(*turn, &enemy, acting);
    act::append_owned_order(out, std::move(turn));
    if (floor_ended())
        return;
    begin_npc_cycle(enemy);
    const bool world_stopped = enemy.system->world.stw != nullptr;
    if (!world_stopped) {
        if (enemy.has_passive_kind(dozing_kind) && sleep_rule(enemy, out, acting))
            return; // asleep: no tick, no upkeep
        ai_t& ai = enemy.ai();
        if (ai.countdown > 0)
            --ai.countdown;
        refresh_hiding_of(enemy, out);
    }
    tick_unit_conditions(enemy, out, acting, world_stopped);
    upkeep_t record;
    apply_upkeep(enemy, out, acting, record, upkeep_all, world_stopped);
    turn_rules().settle_enemy_upkeep(out, enemy, record, acting);
}

} // namespace orvane::battle::logic
