#include "battle/logic/effects/units/vital_transfer_actions.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/world/system.h"
#include "battle/system/world/world_state.h"
#include "battle/unit/unit.h"
#include "data/record/game_variables.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t sacrificed_text = 28;
constexpr std::int32_t party_sacrifice_text = 129;
constexpr std::uint8_t quiet_sacrifice_flag = 0x20; // row byte 81
// The smallest double above 1: the sacrificed unit keeps 1 HP whatever it is shown.
constexpr double sacrificed_hp = 1.0000000000000002;

constexpr std::int32_t also_below_one_hp = 0x01;
constexpr std::int32_t also_not_hit = 0x02;
constexpr std::int32_t damage_base = info::unset_int; // the base is the damage taken in this use

} // namespace

bool sacrifice_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || unit.get_hp() < 1.0 || inert_by_row(unit))
        return false;
    const double hp = get_stat(target, target, stat::hp, 0.0);
    const double lost = std::max(hp - sacrificed_hp, DBL_MIN);
    set_stat(target, stat::set_hp, sacrificed_hp);
    record_hp_change(subject, target, -lost);
    text_message_t message = named_message(sacrificed_text, unit);
    number_tag(message, 1);
    push_show_log<4>(*order, narrow_text(message));
    if (subject.row && subject.row->speaks() && (order->flag_word & act::action_t::voice_switch) &&
        !(row->flags[81 - 80] & quiet_sacrifice_flag))
        subject.ids.push_back(voice::hurt);
    if (unit.side_flags & unit::side_player) {
        system->world.sacrifice_state = -1;
        data::set_variable(world_flag_variable, 1);
        push_show_log<4>(*order, name_line(party_sacrifice_text, unit));
    }
    return true;
}

bool absorb_t::run(act::subject_t& subject, unit_state_t& target)
{
    const std::int32_t flags = row->param;
    if (inert_by_row(*target.unit) || (!(flags & also_not_hit) && subject.hit_level < 2) ||
        (!(flags & also_below_one_hp) && target.unit->get_hp() < 1.0))
        return false;
    const std::int32_t code = row->values[0];
    const double factor = row->reals[0];
    const double addend = row->reals[1];
    if (!is_set(factor) || (code != damage_base && !is_set(addend))) {
        report_unset_values("absorbing", *row, *target.unit);
        return false;
    }
    double amount = 0.0;
    if (code == damage_base) {
        if (!(target.damage_taken > 0.0))
            return false;
        amount = factor * target.damage_taken;
    } else {
        amount = factor * get_stat(*actor, target, code, 0.0) + addend;
    }
    const double gained = std::max(1.0, std::floor(amount));
    set_stat(*actor, stat::set_hp, get_stat(*actor, *actor, stat::hp, 0.0) + gained);
    record_hp_change(order->user, *actor, gained);
    order->absorbed_hp += gained;
    gained_ += gained;
    return true;
}

void absorb_t::global_after_compute(unit_states_t& /*targets*/, std::int32_t /*stage*/)
{
    if (gained_ > 0.0 && order->user.hp)
        push_show_log<4>(*order, amount_line(hp_up_text, *actor->unit, gained_));
    gained_ = 0.0;
}

} // namespace orvane::battle::logic
