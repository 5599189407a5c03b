#include "battle/logic/effects/field/field_state_actions.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/field_state_orders.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/effects/support/field_refreshes.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/unit.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t loss_extended_text = 250;
constexpr std::int32_t loss_started_text = 251;
constexpr std::int32_t world_stop_extended_text = 295;
constexpr std::int32_t world_stop_started_text = 296;
constexpr std::int32_t poison_rain_extended_text = 321;
constexpr std::int32_t poison_rain_started_text = 322;

template <class Shown>
class timed_state_traits_t final : public alert_like_traits_t {
public:
    struct texts_t {
        std::int32_t start, extend, end;
    };

    timed_state_traits_t(std::int32_t set_kind, std::int32_t clear_kind, texts_t texts,
                         slot_t world_state_t::*slot)
        : set_kind_(set_kind), clear_kind_(clear_kind), texts_(texts), slot_(slot)
    {
    }

    std::int32_t set_kind() const override { return set_kind_; }
    std::int32_t clear_kind() const override { return clear_kind_; }
    std::int32_t start_text() const override { return texts_.start; }
    std::int32_t extend_text() const override { return texts_.extend; }
    std::int32_t end_text() const override { return texts_.end; }
    slot_t& state(system_t& battle) const override { return battle.world.*slot_; }
    const slot_t& state(const system_t& battle) const override { return battle.world.*slot_; }
    void show(act::action_t& order, bool on) const override
    {
        append_suborder(order, std::make_unique<Shown>(on ? 1 : 0));
    }

private:
    std::int32_t set_kind_;
    std::int32_t clear_kind_;
    texts_t texts_;
    slot_t world_state_t::*slot_;
};

// The command's effects reach no target: the resolver leaves every target out.
bool without_effect(const turn_command_t& command)
{
    return command.no_effect() && !command.keeps_effect();
}

// At least the row's duration: a running state is never shortened.
void extend_count(std::int32_t& turns, const info::skillinf_t& row)
{
    turns = std::max(turns, row.param);
}

} // namespace

const alert_like_traits_t& alert_traits()
{
    static const timed_state_traits_t<act::show_alert_so> traits(31, 52, {186, 185, 187}, &world_state_t::alert);
    return traits;
}

const alert_like_traits_t& anacoustic_traits()
{
    static const timed_state_traits_t<act::show_anacoustic_so> traits(81, 82, {315, 314, 316},
                                                                      &world_state_t::anacoustic);
    return traits;
}

bool global_bad_t::refused() const
{
    return names_target_object(command) && without_effect(*command);
}

void global_bad_t::add_chosen_target_voice()
{
    if (names_target_object(command) && (actor->unit->side_flags & unit::side_player))
        order->user.ids.push_back(voice::chosen_target);
}

alert_like_t::alert_like_t(const action_context_t& context, const info::skillinf_t& row,
                           const alert_like_traits_t& traits)
    : global_bad_t(context, row), traits_(&traits)
{
}

bool alert_like_t::global_before_compute(unit_states_t& /*targets*/)
{
    if (refused())
        return false;
    std::int32_t text = is_set(row->values[1]) ? row->values[1] : info::unset_int;
    auto& slot = traits_->state(*system);
    if (slot) {
        extend_count(slot->turns, *row);
        slot->rate_bonus = row->reals[0];
        slot->count_bonus = row->values[0];
        if (!is_set(text))
            text = traits_->extend_text();
    } else {
        slot = std::make_unique<world_state_t::timed_state_t>(
            world_state_t::timed_state_t{row->param, row->reals[0], row->values[0]});
        if (!is_set(text))
            text = traits_->start_text();
    }
    traits_->show(*order, true);
    push_text_line(*order, text);
    add_chosen_target_voice();
    return true;
}

alert_t::alert_t(const action_context_t& context, const info::skillinf_t& row)
    : alert_like_t(context, row, alert_traits())
{
}

anacoustic_t::anacoustic_t(const action_context_t& context, const info::skillinf_t& row)
    : alert_like_t(context, row, anacoustic_traits())
{
}

bool anacoustic_t::global_before_compute(unit_states_t& targets)
{
    const bool started = alert_like_t::global_before_compute(targets);
    push_condition_displays(*system, *order);
    return started;
}

dealert_like_t::dealert_like_t(const action_context_t& context, const info::skillinf_t& row,
                               const alert_like_traits_t& traits)
    : action_t(context, row), traits_(&traits)
{
}

bool dealert_like_t::global_before_compute(unit_states_t& /*targets*/)
{
    auto& slot = traits_->state(*system);
    if (!slot)
        return false;
    slot.reset();
    traits_->show(*order, false);
    return true;
}

dealert_t::dealert_t(const action_context_t& context, const info::skillinf_t& row)
    : dealert_like_t(context, row, alert_traits())
{
}

deanacoustic_t::deanacoustic_t(const action_context_t& context, const info::skillinf_t& row)
    : dealert_like_t(context, row, anacoustic_traits())
{
}

bool deanacoustic_t::global_before_compute(unit_states_t& targets)
{
    const bool ended = dealert_like_t::global_before_compute(targets);
    push_condition_displays(*system, *order);
    return ended;
}

bool loss_t::global_before_compute(unit_states_t& /*targets*/)
{
    if (refused())
        return false;
    auto& loss = system->world.loss;
    const std::int32_t text = loss ? loss_extended_text : loss_started_text;
    if (loss)
        extend_count(*loss, *row);
    else
        loss = std::make_unique<std::int32_t>(row->param);
    append_suborder(*order, std::make_unique<act::show_loss_so>(1));
    push_show_log<4>(*order, name_line(text, *actor->unit));
    add_chosen_target_voice();
    return true;
}

bool poison_rain_t::global_before_compute(unit_states_t& /*targets*/)
{
    if (refused())
        return false;
    auto& rain = system->world.poison_rain;
    const std::int32_t text = rain ? poison_rain_extended_text : poison_rain_started_text;
    if (rain)
        extend_count(*rain, *row);
    else
        rain = std::make_unique<std::int32_t>(row->param);
    append_suborder(*order, std::make_unique<act::show_poison_rain_so>(1));
    push_text_line(*order, text);
    add_chosen_target_voice();
    log_to_all_controllers(*system, *order);
    return true;
}

bool dark_kfh_t::global_before_compute(unit_states_t& /*targets*/)
{
    if (names_target_object(command))
        return false;
    system->world.dkfh = std::make_unique<float>(row->reals[0]);
    auto& shown = append_suborder(*order, std::make_unique<act::show_dark_so>());
    shown.values = {row->reals[0], 1};
    return true;
}

bool the_world_t::global_before_compute(unit_states_t& /*targets*/)
{
    if (names_target_object(command))
        return false;
    auto& stopped = system->world.stw;
    const std::int32_t text = stopped ? world_stop_extended_text : world_stop_started_text;
    if (stopped)
        extend_count(stopped->turns, *row);
    else
        stopped = std::make_unique<world_state_t::stw_t>(world_state_t::stw_t{row->param, nullptr});
    append_suborder(*order, std::make_unique<act::the_world_so>(system));
    push_show_log<4>(*order, name_line(text, *actor->unit));
    return true;
}

} // namespace orvane::battle::logic
