#include "battle/logic/attack/hit_reactions.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/passive_filters.h"
#include "battle/logic/commands/passive_terms.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t satiety_drain_text = 19;
constexpr std::int32_t drain_heal_text = 26;

// Chances to their summed counts, ascending.
using chance_counts_t = std::map<double, std::uint64_t>;

Xorshift::xorshift_t<32>& reaction_stream(std::int32_t target_class)
{
    return data::change_dungeon_record().stream(target_class == 0 ? data::stream_t::reaction_a
                                                                  : data::stream_t::reaction_b);
}

Xorshift::xorshift_t<32>& satiety_stream()
{
    return data::change_dungeon_record().stream(data::stream_t::satiety);
}

// Up to count draws per chance, lowest chance first; true at the first success.
bool first_success(const chance_counts_t& chances, Xorshift::xorshift_t<32>& stream)
{
    for (const auto& [chance, count] : chances)
        for (std::uint64_t draw = 0; draw < count; ++draw)
            if (random_chance(stream, chance))
                return true;
    return false;
}

bool has_voice(const act::subject_t& subject)
{
    return subject.row && subject.row->speaks();
}

bool counterable_blow(const attack_t& attack, const blow_outcome_t& blow)
{
    return attack.params.counterable(blow.striker->unit->race);
}

// The holder lets go of the hold by its kind-73 entries, with the held unit's class.
void release_holder(act::action_t& order, const unit::unit_t& held, std::int32_t flag)
{
    const std::shared_ptr<unit::unit_t> holder = holder_of(held);
    if (!holder)
        return;
    const std::int32_t cls = target_class(held);
    chance_counts_t chances;
    for (const auto& [entry, count] : holder->collect_passives(passive::hold_release))
        chances[entry_real(*entry, std::size_t(cls))] += count;
    if (!first_success(chances, reaction_stream(cls)))
        return;
    const data::passive_result_t removed = holder->remove_passive(condition::hold);
    if (removed.changed)
        log_condition_changes(order, *holder, removed.previous, holder->passive_values(), flag);
}

} // namespace

void run_hit_reactions(attack_t& attack, const blow_outcome_t& blow)
{
    break_conditions_on_hit(*attack.order, *blow.target->unit, blow.target, 0, &attack.params);
    if (!attack.params.has(attack_flag::gang)) {
        drain_satiety(attack, blow);
        counter_attack(attack, blow);
        drain_hp(attack, blow);
    }
    if (blow.damage > 0.0 && blow.target->unit->get_hp() >= 1.0)
        note_transform(blow);
    note_split_pair(attack, blow);
    note_split_group(attack, blow);
}

bool break_conditions_on_hit(act::action_t& order, unit::unit_t& unit, unit_state_t* state, std::int32_t flag,
                             const attack_params_t* params)
{
    bool removed = false;
    if (!held_condition_ids(unit).empty()) {
        const std::int32_t cls = target_class(unit);
        const bool keeps_condition_2 = params && params->has(attack_flag::keeps_condition_2);
        std::map<std::int32_t, chance_counts_t> groups;
        for (const auto& [entry, count] : unit.collect_passives(passive::shake_off))
            if (is_set(entry->param) && !(keeps_condition_2 && entry->param == condition::block_reason_2))
                groups[entry->param][entry_real(*entry, std::size_t(cls))] += count;
        std::optional<std::vector<std::int32_t>> retained;
        const auto remove = [&](std::int32_t id) {
            data::passive_result_t result = unit.remove_passive(id);
            if (!result.changed)
                return;
            removed = true;
            if (!retained)
                retained = std::move(result.previous);
        };
        for (const auto& [id, chances] : groups)
            if (unit.has_passive_id(id) && first_success(chances, reaction_stream(cls)))
                remove(id);
        if (unit.has_passive_id(condition::morphed))
            remove(condition::morphed);
        if (removed) {
            if (state)
                state->condition_added = true;
            log_condition_changes(order, unit, *retained, unit.passive_values(), flag);
        }
    }
    release_holder(order, unit, flag);
    return removed;
}

std::shared_ptr<unit::unit_t> holder_of(const unit::unit_t& unit)
{
    return unit.hug.holder_unit();
}

void drain_satiety(attack_t& attack, const blow_outcome_t& blow)
{
    unit::unit_t& struck = *blow.target->unit;
    const unit::unit_t& striker = *blow.striker->unit;
    if (!counterable_blow(attack, blow) || blow.damage <= 0.0 || &struck == attack.actor->unit.get() ||
        !striker.has_passive_kind(passive::satiety_drain) ||
        struck.has_passive_kind(passive::satiety_drain_immunity) || !dynamic_cast<unit::player_unit_t*>(&struck))
        return;
    std::int64_t sum = 0;
    for (const auto& [entry, count] : striker.collect_passives(passive::satiety_drain))
        for (std::uint32_t draw = 0; draw < count; ++draw)
            if (random_chance(satiety_stream(), entry_real(*entry, 0)) && is_set(entry->param))
                sum += entry->param;
    if (sum <= 0)
        return;
    const std::int64_t old = data::party_satiety();
    const std::int64_t now = old - sum;
    set_stat(*blow.target, stat::set_satiety, double(now));
    record_stat_change(*blow.subject, *blow.target, stat::set_satiety, double(now), -double(sum));
    push_show_log<4>(*attack.order, amount_line(satiety_drain_text, struck, double(sum)));
    if (!has_voice(*blow.subject))
        return;
    if (now <= 0 && 0 < old)
        blow.subject->ids.push_back(voice::satiety_empty);
    else if ((0 < now && now <= 10 && 10 < old) || (10 < now && now <= 20 && 20 < old))
        blow.subject->ids.push_back(voice::satiety_low);
}

void drain_hp(attack_t& attack, const blow_outcome_t& blow)
{
    unit_state_t& actor = *attack.actor;
    const unit::unit_t& struck = *blow.target->unit;
    const unit::unit_t& striker = *blow.striker->unit;
    if (!counterable_blow(attack, blow) || actor.unit->get_hp() < 1.0 || (struck.race && struck.race->is_inert()) ||
        blow.damage <= 0.0 || &struck == actor.unit.get() || !striker.has_passive_kind(passive::hp_drain))
        return;
    if (!attack.params.skill_flag())
        skip_one_draw(satiety_stream());
    const std::int32_t cls = (struck.side_flags & unit::side_foe_race_changed) ? 2 : target_class(struck);
    double healed = 0.0;
    const draw_source_t draw = [] { return canonical_double(satiety_stream()); };
    striker.any_passive(passive::hp_drain,
                        chance_weighted_sum_t{cls, blow.skill_flag, blow.bonus, blow.damage, &draw, &healed});
    if (!(healed > 0.0))
        return;
    healed = std::max(std::floor(healed), 1.0);
    actor.set_hp(actor.current_hp() + healed);
    record_hp_change(find_or_add_subject(*attack.order, *actor.unit), actor, healed);
    push_show_log<4>(*attack.order, amount_line(drain_heal_text, *actor.unit, healed));
}

void note_transform(const blow_outcome_t& blow)
{
    unit_state_t& target = *blow.target;
    if (!(target.max_hp > 0.0))
        return;
    const double ratio = target.current_hp() / target.max_hp;
    for (const auto& [entry, count] : target.unit->collect_passives(passive::transform)) {
        const double threshold = entry->fvalue[0];
        if (!is_set(threshold) || threshold < ratio)
            continue;
        if (const info::unitinf_t* row = info::find_unitinf(entry->param)) {
            target.transform_row = row;
            return;
        }
    }
}

void note_split_pair(attack_t& attack, const blow_outcome_t& blow)
{
    unit_state_t& target = *blow.target;
    const unit::unit_t& struck = *target.unit;
    constexpr std::uint32_t changed_races =
        unit::side_foe_race_changed | unit::side_player_race_changed | unit::side_valet_race_changed;
    if (blow.damage <= 0.0 || !attack.params.has(attack_flag::counterable) || struck.get_hp() < 1.0 ||
        !struck.has_passive_kind(passive::split_into_pair) || (struck.side_flags & changed_races) || !(target.max_hp > 0.0))
        return;
    const double ratio = std::max(target.current_hp() / target.max_hp, 0.0);
    for (const auto& [entry, count] : struck.collect_passives(passive::split_into_pair)) {
        const double threshold = entry->fvalue[0];
        if (!is_set(threshold) || !(threshold > ratio))
            continue;
        const info::unitinf_t* row = info::find_unitinf(entry->param);
        if (!row)
            continue;
        if (!target.pair_record)
            target.pair_record = std::make_unique<pair_record_t>();
        target.pair_record->rows.insert(target.pair_record->rows.end(), 2, row);
        target.pair_record->ratio = ratio / threshold;
        target.pair_record->entry = entry;
        return;
    }
}

float group_split_chance(std::int32_t hits, std::int32_t needed, float top, float low, float high)
{
    const float q = top == float(needed) ? 1.0f : float(hits - needed) / (top - float(needed));
    return low == high ? low : low + (high - low) * q;
}

void note_split_group(attack_t& attack, const blow_outcome_t& blow)
{
    unit_state_t& target = *blow.target;
    unit::unit_t& struck = *target.unit;
    if (blow.damage <= 0.0 || !(attack.actor->unit->side_flags & unit::side_player) || struck.get_hp() < 1.0 ||
        !struck.has_passive_kind(passive::break_into_group) || !dynamic_cast<unit::npc_unit_t*>(&struck))
        return;
    std::int32_t& hits = struck.ai().points;
    for (const auto& [entry, count] : struck.collect_passives(passive::break_into_group)) {
        const std::int32_t needed = entry->ivalue[2];
        const float top = entry->fvalue[0];
        const float low = entry->fvalue[1];
        const float high = entry->fvalue[2];
        if (!is_set(needed) || !is_set(double(top)) || !is_set(double(low)) || !is_set(double(high)) || hits < needed)
            continue;
        const float p = group_split_chance(hits, needed, top, low, high);
        if (!random_chance(data::change_dungeon_record().stream(data::stream_t::group), double(p)))
            continue;
        if (!target.group_record)
            target.group_record = std::make_unique<group_record_t>();
        for (const std::int32_t id : {entry->param, entry->ivalue[0], entry->ivalue[1]})
            if (const info::unitinf_t* row = info::find_unitinf(id))
                target.group_record->rows.push_back(row);
        if (!target.group_record->rows.empty()) {
            hits = 0;
            return;
        }
        target.group_record.reset();
    }
}

} // namespace orvane::battle::logic
