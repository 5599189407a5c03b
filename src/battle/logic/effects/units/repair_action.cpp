#include "battle/logic/effects/units/repair_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/party/player_lookup.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t sp_down_text = 29;
constexpr std::int32_t sp_up_text = 30;

constexpr std::uint8_t quiet_repair_flag = 0x20; // byte 81
constexpr std::int32_t unit_row_kind = 1;
constexpr double pinch_percent = 20.0;

double real_or_zero(float value)
{
    return is_set(double(value)) ? double(value) : 0.0;
}

bool row_complete(const info::skillinf_t& row)
{
    if (!is_set(row.values[0]) || !is_set(row.values[1]))
        return false;
    return row.values[1] == stat::fallback ||
           (is_set(double(row.reals[0])) && is_set(double(row.reals[1])) && is_set(double(row.reals[2])));
}

// The acting unit's kind-115 entries matching the base code: the last match gives (p, q).
double with_repair_bonus(double amount, const unit::unit_t& acting, const info::skillinf_t& row,
                         std::int32_t base_code)
{
    double p = 0.0;
    double q = 0.0;
    for (const auto& [entry, count] : acting.collect_passives(passive::repair_bonus)) {
        if (entry->ivalue[1] == 1 && !row.flag(85, 2))
            continue;
        const std::int32_t selector = entry->param;
        if (selector >= 1 && selector <= 3 && base_code == selector + 1) {
            p = real_or_zero(entry->fvalue[0]);
            q = real_or_zero(entry->fvalue[1]);
        }
    }
    return amount + q * amount + p;
}

// The sum of the target's kind-45 factors, each count times the row's first real.
double repair_factor(const unit::unit_t& target)
{
    double sum = 0.0;
    for (const auto& [entry, count] : target.collect_passives(passive::repair_factor))
        sum += double(float(count) * float(real_or_zero(entry->fvalue[0])));
    return sum;
}

void log_changes(act::action_t& order, const act::subject_t& subject, const unit::unit_t& unit, std::int32_t code)
{
    log_hp_change(order, subject, unit);
    if (!subject.change)
        return;
    const double sp = subject.change->slots[act::party_change_t::sp].total;
    if ((sp != 0.0 && code != stat::set_satiety) || (sp == 0.0 && code == stat::set_sp))
        push_show_log<4>(order, amount_line(sp >= 0.0 ? sp_up_text : sp_down_text, unit, std::fabs(sp)));
    const double tp = subject.change->slots[act::party_change_t::satiety].total;
    if ((tp != 0.0 && code != stat::set_sp) || (tp == 0.0 && code == stat::set_satiety))
        push_show_log<4>(order, amount_line(tp >= 0.0 ? satiety_up_text : satiety_down_text, unit, std::fabs(tp)));
}

double percent_of(double value, double maximum)
{
    return std::trunc(value / maximum * 100.0);
}

} // namespace

bool repair_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || unit.get_hp() < 1.0 || inert_by_row(unit))
        return false;
    if (!row_complete(*row)) {
        report_unset_values("repair", *row, unit);
        return false;
    }
    const std::int32_t code = row->values[0];
    const std::int32_t base_code = row->values[1];
    const bool fraction = base_code == stat::fallback;
    double amount = 0.0;
    if (fraction) {
        amount = get_stat_or_party(target, stat::fallback, code, 0.0);
    } else {
        const double base = get_stat(target, target, base_code, 0.0);
        amount = (double(row->reals[0]) * base + double(row->reals[1])) * double(row->reals[2]);
        if (amount > 0.0 && actor->unit->has_passive_kind(passive::repair_bonus))
            amount = with_repair_bonus(amount, *actor->unit, *row, base_code);
    }
    double value = std::max(1.0, is_set(amount) ? amount : 1.0);
    double lower = 0.0;
    const double factor = code == stat::set_hp && unit.has_passive_kind(passive::repair_factor) ? repair_factor(unit) : 0.0;
    if (factor != 0.0)
        value = std::trunc(value * factor);
    else if (!fraction)
        value = std::trunc(value);
    else
        lower = value;

    const double previous = get_stat(target, target, code, 0.0);
    const double now = std::max(lower, previous + value);
    set_stat(target, code, now);
    record_stat_change_from(subject, target, code, previous, now, value);
    log_changes(*order, subject, unit, code);

    if (!subject.row || !subject.row->speaks() || !(order->flag_word & act::action_t::voice_switch))
        return true;
    const unit::unit_t& acting = *actor->unit;
    const bool same_side = on_same_party_side(acting, unit);
    if (value >= 0.0) {
        if (same_side && &acting != &unit && acting.race && acting.race->kind == unit_row_kind)
            subject.ids.push_back(voice::healed);
    } else if (!(row->flags[81 - 80] & quiet_repair_flag)) {
        subject.ids.push_back(voice::hurt);
        const double maximum = target.max_hp;
        if (unit.get_hp() < 1.0)
            subject.ids.push_back(same_side ? voice::knocked_out_same_side : voice::knocked_out_other_side);
        else if (maximum > 0.0 && percent_of(now, maximum) <= pinch_percent &&
                 pinch_percent < percent_of(previous, maximum))
            subject.ids.push_back(voice::pinch);
    }
    return true;
}

bool judge_repair_need(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row)
{
    if (candidate.is_inert())
        return false;
    double ratio = DBL_MAX;
    const bool has_player = user.system && get_player_unit(*user.system);
    const bool party_user_on_other = (user.side_flags & unit::side_party_bits) && !(candidate.side_flags & unit::side_player);
    switch (row.values[0]) {
    case stat::hp:
        ratio = user.get_hp() / user.get_max_hp();
        break;
    case stat::set_hp:
        ratio = candidate.get_hp() / candidate.get_max_hp();
        break;
    case stat::set_sp:
        if (party_user_on_other)
            break;
        [[fallthrough]];
    case stat::sp:
        if (has_player)
            ratio = double(data::party_sp()) / double(data::party_sp_max());
        break;
    case stat::set_satiety:
        if (party_user_on_other)
            break;
        [[fallthrough]];
    case stat::satiety:
        if (has_player)
            ratio = double(data::party_satiety()) / double(data::party_satiety_max());
        break;
    default:
        break;
    }
    if (ratio != DBL_MAX)
        ratio = std::clamp(ratio, 0.0, 1.0);
    if (ratio > config::ai_repair_ratio.read())
        return false;
    if ((row.values[0] == stat::hp && user.has_passive_kind(passive::repair_factor)) ||
        (row.values[0] == stat::set_hp && candidate.has_passive_kind(passive::repair_factor)))
        return false;

    std::optional<Xorshift::xorshift_t<64>>& spare = user.ai().spare_random;
    if (!spare) {
        spare = user.seeds;
        spare->discard(3);
    }
    const double hi = config::ai_repair_empty.read();
    const double lo = config::ai_repair_full.read();
    const double exponent = config::ai_repair_exponent.read();
    const double chance = hi == lo ? lo : lo + (hi - lo) * std::pow(1.0 - ratio, exponent);
    return random_chance(*spare, std::clamp(chance, std::min(lo, hi), std::max(lo, hi)));
}

std::int32_t judge_repair(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row)
{
    return judge_repair_need(user, candidate, row) ? 0 : 2;
}

} // namespace orvane::battle::logic
