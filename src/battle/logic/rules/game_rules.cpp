#include "battle/logic/rules/game_rules.h"

#include "battle/logic/effects/items/break_roll.h"
#include "battle/act/playback/play_context.h"
#include "battle/logic/actions/passive_triggers.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/damage_stages.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/conditions/condition_change_reports.h"
#include "battle/logic/effects/companions/companion_delivery.h"
#include "battle/logic/outcomes/condition_outcomes.h"
#include "battle/logic/outcomes/defeat_callback_sets.h"
#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/logic/outcomes/leader_loss.h"
#include "battle/logic/outcomes/npc_release.h"
#include "battle/logic/ranges/effect_range_cells.h"
#include "battle/logic/resolver/resolver_defeats.h"
#include "battle/logic/resolver/resolver_seams.h"
#include "battle/logic/rules/item_use.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/stratum/spiral_offsets.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

marker_refresh_t installed_marker_refresh = nullptr;

std::optional<stratum::cell_pos> preferred_cell(std::optional<stratum::grid_point> reference)
{
    if (!reference)
        return std::nullopt;
    return stratum::cell_of_point(*reference);
}

class game_rules_t : public rules_port_t {
public:
    void update_markers(unit::unit_t& player) override
    {
        if (installed_marker_refresh)
            installed_marker_refresh(player);
    }
    bool is_free_spot(stratum::cell_pos position, const placement_request_t& request) override
    {
        return logic::is_free_spot(position, request);
    }
    stratum::cell_pos direction_offset(std::int32_t index, std::int32_t direction) override
    {
        return stratum::direction_offset(index, direction);
    }
    cell_search_t find_adjacent_cell(stratum::cell_pos origin, std::int32_t direction,
                                     const placement_request_t& request, std::int32_t start_index,
                                     std::optional<stratum::grid_point> reference) override
    {
        return logic::find_adjacent_cell(origin, direction, request, start_index, preferred_cell(reference));
    }
    // With a reference point the nearest search, whose first ring goes by king's steps to it.
    cell_search_t find_spiral_cell(stratum::cell_pos origin, std::int32_t direction,
                                   const placement_request_t& request,
                                   std::optional<stratum::grid_point> reference) override
    {
        return find_nearest_adjacent_cell(origin, direction, request, preferred_cell(reference));
    }
    std::optional<double> attack_damage(unit::object_t& attacker, unit::unit_t& target,
                                        const info::skillinf_t& row) override
    {
        return compute_attack(attacker, target, row);
    }
    // The index is the condition table's strength column (none: the first).
    void grant_condition(unit::unit_t& target, unit::unit_t& source, const info::conditioninf_t& row,
                         std::uint32_t duration, std::int32_t bonus, std::int32_t index) override
    {
        add_condition_to_unit(target, source, row, index, std::int32_t(duration), bonus);
    }
    // The reaction is the hit support's follow-up, which carries its own announcement.
    bool passive_table_test(unit::unit_t& unit, std::int32_t kind, std::int32_t /*text*/) override
    {
        return has_hit_support_passive_for(unit, kind, {});
    }
    // The outcome's orders play together when the callback runs.
    std::vector<std::function<void()>> apply_outcome(unit::unit_t& unit, const std::vector<std::int32_t>& before,
                                                     const std::vector<std::int32_t>& after) override
    {
        auto orders = std::make_shared<order_list_t>();
        logic::apply_outcome(*orders, unit, before, after, {}, nullptr);
        return {[presentation = unit.system->interface, orders] { act::play_orders(presentation.get(), *orders); }};
    }
    void log_outcome(std::vector<std::shared_ptr<act::order_t>>& out, unit::unit_t& unit,
                     const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after,
                     const std::vector<std::int32_t>& added, const unit::unit_t* acting) override
    {
        logic::apply_outcome(out, unit, before, after, condition_skip_t(added.begin(), added.end()), acting);
    }
    void emit_dead_to_hide_like(std::vector<std::shared_ptr<act::order_t>>& out, unit::unit_t& unit, double delay,
                                const unit::unit_t* killer) override
    {
        emit_dead_to_hide_like_t(out, unit, delay, killer);
    }
};

// The condition actions' change kind is the default timing of the lines.
void log_in_action(act::action_t& order, unit::unit_t& unit, const std::vector<std::int32_t>& before,
                   const std::vector<std::int32_t>& after, std::int32_t kind)
{
    apply_outcome_so(order, unit, before, after, {}, 0, CL_TIMING(kind));
}

} // namespace

void install_marker_refresh(marker_refresh_t refresh)
{
    installed_marker_refresh = refresh;
}

void install_game_rules()
{
    static game_rules_t rules;
    install_rules_port(&rules);
    resolver_seams().item_use_hook = item_use_hook;
    resolver_seams().break_count = break_count;
    install_condition_log(log_in_action);
    install_defeat_outcomes();
    install_companion_departures();
    install_condition_change_reports();
    install_effect_range_cells();
    defeat_report_sets() = {defeat_order_callbacks, defeat_suborder_callbacks};
}

void install_defeat_outcomes()
{
    defeat_outcomes_t& outcomes = defeat_outcomes();
    outcomes.record_player_defeat = [](act::action_t&, unit::unit_t& player, unit::unit_t& by, std::int32_t code) {
        record_player_defeat(&by, player, code, std::nullopt);
    };
    outcomes.show_unit_defeated = [](act::action_t& order, unit::unit_t& by, unit::unit_t& defeated,
                                     const info::skillinf_t&, std::int32_t code, const ai_context_t*) {
        show_unit_defeated(order, &by, defeated, &by, code, std::nullopt);
    };
    outcomes.show_defeat_rewards = show_defeat_rewards;
    outcomes.deactivate_companion = deactivate_companion;
    outcomes.remember_fallen_unit = [](act::action_t&, unit::unit_t& companion) { remember_fallen_unit(companion); };
    outcomes.emit_dead_to_hide_like_so = emit_dead_to_hide_like_so;
    outcomes.discard_npc_unhide = discard_npc_unhide;
}

} // namespace orvane::battle::logic
