#include "battle/logic/conditions/condition_tick.h"

#include "battle/logic/commands/rules_port.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/outcomes/outcome_bodies.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t self_condition_kind = 135;
// The duration that asks for the condition row's range.
constexpr std::uint32_t duration_of_row = 0x80000000u;
constexpr std::int32_t trap_ended_text = 36;

void give_self_conditions(unit::unit_t& unit)
{
    if (!unit.has_passive_kind(self_condition_kind))
        return;
    // Taken first: granting changes the maps the walk reads.
    std::vector<std::int32_t> ids;
    unit.any_passive(self_condition_kind, [&ids](const info::passiveinf_t& row) {
        ids.push_back(row.param);
        return false;
    });
    for (const std::int32_t id : ids) {
        if (unit.has_passive_id(id))
            continue;
        if (const info::conditioninf_t* row = info::find_condition(id))
            rules_port().grant_condition(unit, unit, *row, duration_of_row, 0, -1);
    }
}

void push_text(order_list_t& out, const unit::unit_t& unit, const unit::unit_t* acting, text_message_t&& message)
{
    out.push_back(push_log(&unit, acting, narrow_text(message)));
}

std::uint32_t flags_of_marks(const world_state_t& world)
{
    std::uint32_t flags = 0;
    for (const world_state_t::condition_t& mark : world.conditions)
        flags |= mark.flags;
    return flags;
}

} // namespace

std::vector<aura_t> reaction_auras(const unit::unit_t& unit)
{
    std::vector<aura_t> auras;
    for (const unit::unit_t::reaction_t& reaction : unit.kind95_reactions())
        auras.emplace_back(reaction.id, reaction.aura);
    return auras;
}

void tick_unit_conditions(unit::unit_t& unit, order_list_t& out, const unit::unit_t* acting, bool skip_tick)
{
    give_self_conditions(unit);
    if (skip_tick)
        return;
    const std::unique_ptr<unit::advance_conditions_result_t> result = unit.advance_conditions();
    if (result->changed) {
        rules_port().log_outcome(out, unit, result->ended_ids, unit.passive_values(), {}, acting);
        auto shown = build_actor_condition(&unit, unit.sorted_condition_ids(), reaction_auras(unit));
        set_header(*shown, &unit, acting);
        act::append_owned_order(out, std::move(shown));
    }
    const auto* floor = dynamic_cast<const unit::advance_conditions_result_ex*>(result.get());
    if (!floor)
        return;
    if (floor->marks_expired) {
        const world_state_t& world = unit.system->world;
        emit_mark_change(out, unit, std::uint32_t(floor->expired_flags), flags_of_marks(world), world.combined, acting);
    }
    if (floor->traps_removed)
        emit_trap_removals(out, unit, floor->removed_traps, acting);
    for (const std::shared_ptr<unit::lower_t>& trap : floor->counting_traps)
        act::append_owned_order(out, make_footer(&unit, acting, trap->unit_id, trap->display_name()));
}

void emit_mark_change(order_list_t& out, unit::unit_t& unit, std::uint32_t new_flags, std::uint32_t old_flags,
                      std::optional<std::uint32_t> marker, const unit::unit_t* acting)
{
    marker_gain_message(std::uint8_t(new_flags), std::uint8_t(old_flags),
                        [&](const string_t& message) { out.push_back(push_log(&unit, acting, message)); });
    const std::uint32_t word = marker ? *marker : unit.system->world.combined;
    act::append_owned_order(out, make_upd_marker(&unit, acting, word, data::dungeon_record().marker & 1));
}

void emit_trap_removals(order_list_t& out, unit::unit_t& unit, const std::vector<std::shared_ptr<unit::lower_t>>& traps,
                        const unit::unit_t* acting)
{
    for (const std::shared_ptr<unit::lower_t>& trap : traps) {
        if (!trap)
            continue;
        auto removal = std::make_unique<act::del_unit_actor_t>();
        set_header(*removal, &unit, acting);
        removal->serial = trap->unit_id;
        act::append_owned_order(out, std::move(removal));
        text_message_t message = get_bt_text_plain(trap_ended_text, 0);
        unit::fill_name_tag(message, unit::lower_name_tag(*trap));
        push_text(out, unit, acting, std::move(message));
    }
}

void emit_condition_changes(act::action_t& owner, const unit::unit_t& unit, std::int32_t mode)
{
    push_actor_condition_so(owner, unit.unit_id, mode == 2 ? 1 : 0, unit.sorted_condition_ids(), reaction_auras(unit));
}

} // namespace orvane::battle::logic
