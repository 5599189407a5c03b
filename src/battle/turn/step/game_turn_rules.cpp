#include "battle/turn/step/game_turn_rules.h"

#include "battle/logic/choices/action_selection.h"
#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/logic/effects/support/field_refreshes.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/rules/item_use.h"
#include "battle/logic/outcomes/npc_release.h"
#include "battle/logic/resolver/resolver.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/sight_batch.h"
#include "battle/logic/ranges/sight_updates.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/system/world/system.h"
#include "battle/turn/commands/command_runner.h"
#include "battle/turn/moves/marker_refresh.h"
#include "battle/turn/commands/move_consequences.h"

namespace orvane::battle {

namespace {

// The turn flow's mode bits are the resolver's option bits: the first strike announces, the last
// pays the costs, a double strike waives them on its first strike.
static_assert(logic::resolve_option::announce == 0x01 && logic::resolve_option::with_costs == 0x02 &&
              logic::resolve_option::no_costs == 0x04);
constexpr std::int32_t free_targeting = 1;

// The handles given back end their hides; the objects hidden stay so while their handles live.
void hand_over_hides(logic::sight_recorder_t& recorder, logic::scoped_t& results)
{
    for (auto& handle : recorder.shown)
        results.discards.push_back(std::move(handle));
    for (const auto& hidden : recorder.hidden)
        results.hides.push_back({hidden.id, hidden.handle});
}

// A whole sight update also marks the units seen on the radar.
void hand_over(logic::sight_recorder_t& recorder, logic::scoped_t& results)
{
    hand_over_hides(recorder, results);
    results.marked.insert(recorder.seen_ids.begin(), recorder.seen_ids.end());
}

class game_turn_rules_t : public turn_rules_t {
public:
    std::int32_t resolve_action(unit::unit_t& unit, turn_command_t& command, order_list_t& orders,
                                std::shared_ptr<act::action_t>& action, logic::FLICK_WEAPON* /*flick*/,
                                const logic::action_flags_t* flags, std::uint8_t mode) override
    {
        return logic::resolve_action(orders, action, unit, false, command, flags, free_targeting, 0, nullptr, &mode,
                                     nullptr, nullptr, nullptr, 0, 0);
    }
    std::int32_t run_trap_skill(order_list_t& orders, unit::lower_t& /*trap*/, unit::unit_t& met_by,
                                const info::skillinf_t& skill, bool takes_effect) override
    {
        return logic::run_trap_skill(orders, met_by, skill, takes_effect);
    }
    logic::action_flags_t random_action_flags(unit::unit_t& unit, const turn_command_t& command) override
    {
        return logic::random_action_flags(unit, command);
    }
    std::int32_t run_skill_command(order_list_t& orders, unit::unit_t& unit, turn_command_t& command,
                                   const logic::action_flags_t* flags, std::unique_ptr<repeat_request_t>* /*repeat*/,
                                   bool turned) override
    {
        return logic::run_command(orders, unit, command, flags, nullptr, turned);
    }
    // The turn step's pass holds no command record for the unit to read.
    std::int32_t dispatch_unit_ai(order_list_t& orders, std::shared_ptr<act::action_t>& /*action*/, unit::unit_t& unit,
                                  std::int32_t phase, unit::unit_t* acting, std::int32_t kind, std::int32_t third,
                                  std::int32_t fourth, bool reaction_hint) override
    {
        return logic::select_action(orders, nullptr, unit, acting, {phase, kind, third != 0, fourth != 0, reaction_hint});
    }
    void use_item(order_list_t& orders, unit::unit_t& unit) override { logic::use_item(orders, unit); }
    void discard_npc(order_list_t& orders, unit::unit_t& unit, unit::unit_t* acting) override
    {
        logic::discard_npc(orders, unit, acting);
    }
    void make_dead_to_hide_list(order_list_t& orders, unit::unit_t& unit, unit::unit_t* player,
                                std::int32_t kind) override
    {
        logic::make_dead_to_hide_list(orders, unit, player, kind, 0, false);
    }
    void begin_player_round(system_t& system) override { system.begin_player_round(); }
    std::int32_t run_scoped(act::action_t& action, const logic::moves_t& moves, bool /*placed*/,
                            std::int32_t flag) override
    {
        return logic::run_scoped(action, moves, flag);
    }
    std::int32_t react_to_moves(order_list_t& orders, const logic::moves_t& moves, bool /*placed*/,
                                std::int32_t flag) override
    {
        return logic::run_scoped_plain(orders, moves, flag);
    }
    bool reaches_in_one_step(unit::unit_t& unit, unit::unit_t& target) override
    {
        return logic::reaches_in_one_step(unit, target);
    }
    bool tracked_reaches(system_t& system, unit::unit_t& unit) override
    {
        return logic::tracked_unit_in_one_step(system, unit);
    }
    bool tracked_on_cell(system_t& system, unit::unit_t& unit) override
    {
        std::vector<std::shared_ptr<unit::unit_t>> others;
        logic::collect_units_on_same_cell(system, unit, others);
        return !others.empty();
    }
    std::pair<std::int32_t, std::int32_t> tracked_path_distances(system_t& system, unit::unit_t& a,
                                                                 unit::unit_t& b) override
    {
        return logic::nearest_other_unit_distances(system, a, b);
    }
    void update_sight(system_t& system, unit::unit_t& player, std::int32_t radius,
                      std::unique_ptr<std::set<std::int32_t>>& one_shot, std::int32_t room,
                      logic::scoped_t& results) override
    {
        logic::sight_recorder_t recorder = logic::player_sight_recorder();
        logic::update_sight(recorder, system, player, radius, one_shot, room);
        hand_over(recorder, results);
    }
    void update_sight_all(system_t& system, unit::unit_t& player, std::int32_t radius,
                          logic::scoped_t& results) override
    {
        logic::sight_recorder_t recorder = logic::player_sight_recorder();
        logic::update_sight_all(recorder, system, player, radius);
        hand_over(recorder, results);
    }
    // The radar's set is the whole sight's: one unit's answer alone would drop every other mark.
    void update_sight_of(unit::unit_t& player, unit::unit_t& unit, std::int32_t radius,
                         logic::scoped_t& results) override
    {
        logic::sight_recorder_t recorder = logic::player_sight_recorder();
        logic::update_sight_of(recorder, player, radius, unit, logic::sense_when_revealed);
        hand_over_hides(recorder, results);
    }
    void update_sight_one(unit::unit_t& unit, bool seen, logic::scoped_t& results) override
    {
        logic::sight_recorder_t recorder = logic::player_sight_recorder();
        logic::record_sight(recorder, unit, true, seen);
        hand_over_hides(recorder, results);
    }
    void condition_orders(system_t& system, order_list_t& orders, unit::unit_t* current, bool logged) override
    {
        // Without a current actor the orders have no subject to follow.
        if (logged && current)
            logic::collect_condition_orders_logged(system, orders);
        else if (logged)
            logic::make_change_aura(system, orders);
        else if (current)
            logic::collect_condition_orders(system, orders);
        else
            logic::make_condition_order(system, orders);
    }
    void emit_scope_order(order_list_t& orders, unit::unit_t& unit, std::int32_t radius, std::weak_ptr<void> token,
                          std::int32_t flag) override
    {
        logic::push_scope(orders, unit, radius, std::move(token), std::uint8_t(flag));
    }
    void emit_sight_loss(order_list_t& orders, const unit::unit_t& viewer, logic::scoped_t& results,
                         std::uint8_t mode, std::int32_t blind_level, bool force) override
    {
        logic::flush_sight_batch(orders, results, viewer, mode, blind_level, force);
    }
    void emit_discard_orders(act::action_t& action, logic::scoped_t& results, std::uint8_t hide_option,
                             std::int32_t blind_level, bool force) override
    {
        logic::emit_discard_orders(action, results, hide_option, blind_level, force);
    }
    void emit_sight_loss_orders(order_list_t& orders, logic::scoped_t& batch, const std::vector<std::int32_t>& subjects,
                                std::uint8_t mode, std::int32_t blind_level, bool force) override
    {
        logic::flush_sight_batch_group(orders, batch, subjects, mode, blind_level, force);
    }
};

} // namespace

void install_game_turn_rules()
{
    static game_turn_rules_t rules;
    install_turn_rules(&rules);
    logic::install_marker_refresh(act::update_markers);
}

} // namespace orvane::battle
