#include "battle/turn/upkeep/floor_state_timers.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/field_state_orders.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/turn/upkeep/last_turn.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

namespace orvane::battle {

namespace {

constexpr std::int32_t world_stop_ended_text = 297;
constexpr std::int32_t loss_ended_text = 252;
constexpr std::int32_t trap_passive_kind = 14;
constexpr std::int32_t counted_trap_kind = 4;
constexpr std::int32_t darkness_kind = 131;

// The state's end shown on the acting unit's chain, then its log line about `unit`.
template <typename Order>
void announce_state_end(const unit::unit_t& unit, order_list_t& orders, const unit::unit_t* acting, std::int32_t text_id)
{
    text_message_t message = get_bt_text_plain(text_id, 0);
    unit::fill_name_tag(message, unit::unit_name_tag(unit));
    act::append_owned_order(orders, acting ? std::make_unique<Order>(*acting, 0) : std::make_unique<Order>());
    orders.push_back(logic::push_log(acting, nullptr, narrow_text(message)));
}

std::int32_t counted_traps(system_t& system)
{
    return std::int32_t(std::count_if(system.lowers.entries.begin(), system.lowers.entries.end(), [](const auto& entry) {
        return entry.lower && entry.lower->race->kind == counted_trap_kind;
    }));
}

struct trap_plan_t {
    std::int64_t count = 0;
    std::int64_t added = 0;
    std::int32_t interval = INT_MAX;
};

bool remove_darkness(system_t& system)
{
    if (!system.world.dkfh || logic::any_unit_has_passive_kind(system, darkness_kind))
        return false;
    system.world.dkfh.reset();
    return true;
}

} // namespace

void logic::end_world_stop(unit::unit_t& unit, order_list_t& orders, const unit::unit_t* acting)
{
    auto& stopped = unit.system->world.stw;
    if (!stopped || !last_turn(stopped->turns))
        return;
    stopped.reset();
    announce_state_end<act::restore_the_world_t>(unit, orders, acting, world_stop_ended_text);
}

void logic::end_loss(unit::unit_t& unit, order_list_t& orders, const unit::unit_t* acting)
{
    auto& loss = unit.system->world.loss;
    if (!loss || !last_turn(*loss))
        return;
    loss.reset();
    announce_state_end<act::show_loss_t>(unit, orders, acting, loss_ended_text);
}

void logic::spawn_passive_traps(unit::unit_t& unit, order_list_t& orders, const unit::unit_t* acting)
{
    system_t& system = *unit.system;
    if (!unit.has_passive_kind(trap_passive_kind)) {
        if (data::dungeon_record().trap_turn != 0)
            data::change_dungeon_record().trap_turn = 0;
        return;
    }
    const std::int32_t scheduled = data::dungeon_record().trap_turn;
    if (std::int64_t(scheduled) > std::int64_t(system.ex_turns))
        return;

    // Counted in 64 bits: a cap or a count left unset in the row stays out of range harmlessly.
    trap_plan_t plan;
    plan.count = counted_traps(system);
    unit.any_passive(trap_passive_kind, [&plan](const info::passiveinf_t& row) {
        const std::int64_t per_turn = row.ivalue[0];
        const std::int64_t room = std::int64_t(row.ivalue[1]) - plan.count;
        const std::int64_t taken = room >= per_turn && per_turn > 0 ? per_turn : std::max<std::int64_t>(room, 0);
        plan.count += taken;
        plan.added += taken;
        plan.interval = std::min(plan.interval, row.param);
        return false;
    });
    if (plan.interval == INT_MAX)
        plan.interval = 1;

    if (plan.added > 0 && scheduled != 0) {
        auto token = std::make_shared<command_chain_t>();
        turn_rules().add_initial_traps(system, nullptr, std::int32_t(std::min<std::int64_t>(plan.added, INT_MAX)), true,
                                       false, true, token);
        act::append_owned_order(orders, make_discard(acting, token));
    }
    const std::int64_t next = std::int64_t(system.ex_turns) + std::max(plan.interval, 1);
    data::change_dungeon_record().trap_turn = std::int32_t(std::clamp<std::int64_t>(next, 1, INT_MAX));
}

bool logic::any_unit_has_passive_kind(const system_t& system, std::int32_t kind)
{
    return std::any_of(system.units.begin(), system.units.end(), [kind](const auto& entry) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(entry.second.get());
        return unit && unit->has_passive_kind(kind);
    });
}

void act::emit_show_dark(system_t& system, order_list_t& orders, const unit::unit_t* acting, bool wait_actor)
{
    if (!remove_darkness(system))
        return;
    auto shown = acting ? std::make_unique<show_dark_t>(*acting, 0) : std::make_unique<show_dark_t>();
    shown->side_chain = wait_actor;
    append_owned_order(orders, std::move(shown));
}

void act::emit_show_dark_so(system_t& system, action_t& owner)
{
    if (remove_darkness(system))
        owner.suborders.push_back(std::make_unique<show_dark_so>());
}

} // namespace orvane::battle
