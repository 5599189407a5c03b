#include "battle/logic/effects/units/party_resource_actions.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/world/floor_controller.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

enum text_id : std::int32_t {
    hp_bonus_up_text = 309,
    hp_bonus_down_text = 310,
    satiety_bonus_up_text = 311,
    satiety_bonus_down_text = 312,
};

constexpr std::int32_t own_satiety_code = 12; // the acting unit resists
constexpr double bonus_bound = 99999.0;

bool is_player_side(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_player;
}

// With a pre-chosen target the row's unit resists by kind 68, else by kind 142.
bool resists_lowering(const unit::unit_t& unit, bool chosen_target)
{
    return unit.has_passive_kind(chosen_target ? passive::targeted_stat_guard : passive::satiety_drain_immunity);
}

std::int32_t satiety_voice(double now, double previous, bool chosen_target)
{
    const double n = std::trunc(now);
    const double o = std::trunc(previous);
    if (n <= 0.0 && (o > 0.0 || chosen_target))
        return voice::satiety_empty;
    if ((n <= 10.0 && o > 10.0) || (n >= 11.0 && n <= 20.0 && o > 20.0))
        return voice::satiety_low;
    return chosen_target ? voice::chosen_target : 0;
}

bool damaged(const unit_state_t& state)
{
    return state.damage_taken != 0.0; // NaN too
}

} // namespace

bool down_mtg_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || unit.get_hp() < 1.0 || inert_by_row(unit))
        return false;
    const std::int32_t code = row->param;
    const bool chosen = names_target_object(command);
    const unit::unit_t& tested = code == own_satiety_code ? *actor->unit : unit;
    if (resists_lowering(tested, chosen))
        return false;
    if (system && system->difficulty && system->difficulty->guards_party_gauges() && is_player_side(tested))
        return false;
    const double amount = row->reals[0];
    if (!is_set(amount)) {
        report_unset_values("stat-lowering", *row, unit);
        return false;
    }

    const double previous = get_stat(target, target, code, 0.0);
    const double now = previous - amount;
    set_stat(target, code, now);
    record_stat_change_from(subject, target, code, previous, now, -amount);
    log_hp_change(*order, subject, unit);
    if (!chosen && amount > 0.0)
        push_show_log<4>(*order, amount_line(satiety_down_text, unit, amount));
    if (code == stat::set_satiety && subject.row && subject.row->speaks())
        if (const std::int32_t voice = satiety_voice(now, previous, chosen); voice != 0)
            subject.ids.push_back(voice);
    target.gauge_mark = 1;
    return true;
}

void add_tp_t::global_after_compute(unit_states_t& targets, std::int32_t /*stage*/)
{
    const std::int32_t amount = row->param;
    const std::shared_ptr<unit::player_unit_t> player = system ? get_player_unit(*system) : nullptr;
    if (!is_set(amount) || !player || std::none_of(targets.begin(), targets.end(), [](const auto& state) {
            return damaged(*state);
        }))
        return;
    auto receiving = std::find_if(targets.begin(), targets.end(),
                                  [](const auto& state) { return is_player_side(*state->unit); });
    if (receiving == targets.end()) {
        targets.push_back(std::make_unique<unit_state_t>(player));
        receiving = std::prev(targets.end());
    }
    unit_state_t& state = **receiving;
    act::subject_t& view = find_or_add_subject(*order, *state.unit);
    const double previous = get_stat(state, state, stat::set_satiety, 0.0);
    const double now = std::max(0.0, previous + amount);
    set_stat(state, stat::set_satiety, now);
    record_stat_change_from(view, state, stat::set_satiety, previous, now, amount);
    const double total = view.change->slots[act::party_change_t::satiety].total;
    push_show_log<4>(*order, amount_line(total >= 0.0 ? satiety_up_text : satiety_down_text, *state.unit,
                                         std::fabs(total)));
}

bool append_vital_t::is_hit(unit_state_t& target)
{
    const auto [entry, added] = hit_memo.try_emplace(target.unit.get(), is_player_side(*target.unit) ? 1 : 0);
    return entry->second != 0;
}

bool append_vital_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || unit.get_hp() < 1.0 || inert_by_row(unit) || !is_player_side(unit))
        return false;
    data::dungeon_record_t& record = data::change_dungeon_record();
    const double real_change = row->reals[0];
    if (is_set(real_change) && std::trunc(std::fabs(real_change)) != 0.0) {
        unit.set_hp(unit.effective_hp(), true);
        record.hp_bonus = std::clamp(record.hp_bonus + real_change, -bonus_bound, bonus_bound);
        push_show_log<4>(*order, amount_line(real_change >= 0.0 ? hp_bonus_up_text : hp_bonus_down_text, unit,
                                             real_change));
        push_show_hp(*order, unit.side_flags & (unit::side_player | unit::side_companion), unit.unit_id, unit.get_hp(),
                     unit.get_max_hp(), unit.pinch_flag(), 1);
    }
    const std::int32_t whole_change = row->param;
    if (whole_change != 0 && is_set(whole_change)) {
        const double sum = double(record.satiety_bonus) + double(whole_change);
        record.satiety_bonus = std::int32_t(std::clamp(sum, -bonus_bound, bonus_bound));
        push_show_log<4>(*order, amount_line(whole_change >= 0 ? satiety_bonus_up_text : satiety_bonus_down_text,
                                             unit, whole_change));
    }
    return true;
}

bool reset_hunger_t::global_before_compute(unit_states_t& /*targets*/)
{
    system->walk_points = 0;
    return true;
}

void handover_t::global_after_compute(unit_states_t& /*targets*/, std::int32_t /*stage*/)
{
    const info::skillinf_t* follow_up = info::find_skillinf(row->param);
    if (!follow_up || follow_up->id != row->param)
        return;
    std::vector<scheduled_command_t>& heap = system->scheduled_commands;
    heap.push_back({follow_up->id, 0, -1, row->values[0], 0});
    if (heap.size() >= 2)
        std::push_heap(heap.begin(), heap.end(), runs_after);
}

} // namespace orvane::battle::logic
