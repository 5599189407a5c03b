#include "battle/logic/outcomes/outcome_bodies.h"

#include "battle/act/playback/views.h"
#include "battle/system/party/player_lookup.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"

#include <utility>

namespace orvane::battle::logic {

namespace {

std::uint32_t party_bits(const unit::unit_t& unit)
{
    return unit.side_flags & 0xFF;
}

std::uint32_t foe_bits(const unit::unit_t& unit)
{
    return (unit.side_flags >> 8) & 0xFF;
}

// The pair form with the acting unit, else the subject form.
template <typename Order>
std::shared_ptr<Order> with_header(const order_outcome_t& outcome, std::shared_ptr<Order> order)
{
    set_header(*order, &outcome.unit, outcome.acting);
    return order;
}

} // namespace

void push_outcome_text(const order_outcome_t& outcome, const string_t& message, bool paired)
{
    const unit::unit_t* acting = outcome.acting;
    if (paired && foe_bits(outcome.unit) != 0 && acting && party_bits(*acting) != 0) {
        auto line = with_header(outcome, std::make_shared<act::log_t>(message));
        line->side_chain = true;
        outcome.orders.push_back(std::move(line));
        return;
    }
    outcome.orders.push_back(push_log(&outcome.unit, acting, message));
}

void push_outcome_footer(const order_outcome_t& outcome, std::int32_t kind, float scale, bool hiding, bool quiet,
                         std::int32_t marker, const act::footer_value_t& footer)
{
    unit::unit_t& unit = outcome.unit;
    const double hp = unit.get_hp();
    const double max_hp = unit.get_max_hp();
    act::append_owned_order(outcome.orders,
                            make_change_hp(unit, outcome.acting, {hp, hp, max_hp, 0.0, unit.pinch_flag()}, 0.0));

    auto look = with_header(outcome, std::make_shared<act::modify_actor_t>());
    look->serial = unit.unit_id;
    look->area = act::area_of(unit.area);
    look->force = 1;
    look->kind = kind;
    look->scale = scale;
    look->hiding = hiding;
    look->quiet = quiet;
    look->fast = outcome.acting ? 0 : 1;
    look->marker = marker;
    look->footer = footer;
    outcome.orders.push_back(std::move(look));

    outcome.orders.push_back(
        with_header(outcome, std::shared_ptr<act::change_aura_t>(
                                 build_change_aura(&unit, {look_aura_kind, unit.aura()}, hiding))));
    if (dynamic_cast<const unit::player_unit_t*>(&unit)) {
        auto gauge = with_header(outcome, std::make_shared<act::change_tp_t>());
        gauge->serial = unit.unit_id;
        gauge->value = data::party_satiety();
        gauge->maximum = data::party_satiety_max();
        gauge->flag = 1;
        outcome.orders.push_back(std::move(gauge));
    }
}

void push_outcome_hug(const order_outcome_t& outcome, unit::unit_t& held, bool released)
{
    if (dynamic_cast<const unit::npc_unit_t*>(&held))
        turn_rules().run_cell_reactions(outcome.orders, held, stratum::to_grid_no({held.area.x0, held.area.y0}));
    if (!released)
        return;
    auto put_down = with_header(outcome, std::make_shared<act::end_hug_t>());
    put_down->side_chain = false;
    put_down->serial = held.unit_id;
    put_down->x = held.area.x0;
    put_down->y = held.area.y0;
    put_down->facing = held.dir;
    outcome.orders.push_back(std::move(put_down));
}

void push_outcome_aura(const order_outcome_t& outcome, bool on)
{
    unit::unit_t& unit = outcome.unit;
    outcome.orders.push_back(with_header(
        outcome, std::shared_ptr<act::change_aura_t>(build_change_aura(&unit, {on_object_aura_kind, unit.aura()}, on))));
}

void push_outcome_companion(const order_outcome_t& outcome, std::shared_ptr<void>&& handle,
                            std::shared_ptr<unit::bogey_unit_t>&& removed)
{
    if (removed) {
        std::shared_ptr<act::del_unit_actor_t> leaving = make_del_unit_actor(removed.get(), companion_fade);
        if (outcome.acting)
            set_header(*leaving, &outcome.unit, outcome.acting);
        outcome.orders.push_back(std::move(leaving));
    }
    if (handle)
        outcome.orders.push_back(
            with_header(outcome, std::shared_ptr<act::discard_t>(make_discard(&outcome.unit, std::move(handle)))));
}

void push_outcome_level(const order_outcome_t& outcome, std::int32_t levels, const string_t& message)
{
    unit::unit_t& unit = outcome.unit;
    const level_change_t change{unit.level(), unit.effective_hp(), unit.get_max_hp(), levels, unit.pinch_flag(),
                                true};
    std::shared_ptr<act::change_lv_t> shown = make_change_lv(&unit, outcome.acting, unit, change);
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(*unit.system);
    shown->focus_unit = player ? player->unit_id : 0;
    outcome.orders.push_back(std::move(shown));
    outcome.orders.push_back(push_log(&unit, outcome.acting, message));
}

} // namespace orvane::battle::logic
