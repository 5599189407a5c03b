#include "battle/logic/outcomes/outcome_callback_sets.h"

#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/playback/views.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/outcomes/outcome_seams.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"

#include <utility>

namespace orvane::battle::logic {

namespace {

// The player's step handling runs on the cell it stands on, as if it had stepped there.
void relocate_player(const order_outcome_t& outcome)
{
    unit::unit_t& unit = outcome.unit;
    if (!dynamic_cast<unit::player_unit_t*>(&unit))
        return;
    const std::uint32_t x = std::uint32_t(unit.area.x0);
    const std::uint32_t y = std::uint32_t(unit.area.y0);
    const std::int32_t cell =
        x < stratum::grid_width && y < stratum::grid_height ? std::int32_t(x + y * stratum::grid_width) : -1;
    turn_rules().on_player_moved(outcome.orders, unit, cell, cell, false, true);
}

bool announce_darkness_of(const order_outcome_t& outcome)
{
    const outcome_seams_t& seams = outcome_seams();
    if (dynamic_cast<unit::valet_unit_t*>(&outcome.unit))
        return seams.announce_darkness && seams.announce_darkness(outcome.unit, outcome.orders);
    if (dynamic_cast<unit::enemy_unit_t*>(&outcome.unit))
        return seams.announce_darkness_alt && seams.announce_darkness_alt(outcome.unit, outcome.orders);
    return false;
}

void show_level_up(const action_outcome_t& outcome, std::int32_t levels, const string_t& message)
{
    push_show_levelup(outcome.action, outcome.unit, levels, 1);
    if (!message.empty())
        push_show_log<8>(outcome.action, message);
}

} // namespace

outcome_callbacks_t order_form_callbacks(const order_outcome_t& outcome)
{
    outcome_callbacks_t set;
    set.spare = [](bool) {};
    set.log = [outcome](const string_t& message, CL_TIMING, bool paired) {
        push_outcome_text(outcome, message, paired);
    };
    set.footer = [outcome](std::int32_t kind, float scale, bool hiding, bool quiet, std::int32_t marker,
                            const act::footer_value_t& footer) {
        push_outcome_footer(outcome, kind, scale, hiding, quiet, marker, footer);
    };
    set.relocation = [outcome](bool) { relocate_player(outcome); };
    set.hug = [outcome](unit::unit_t& held, bool released) { push_outcome_hug(outcome, held, released); };
    set.aura = [outcome](bool on) { push_outcome_aura(outcome, on); };
    set.darkness = [outcome] { return announce_darkness_of(outcome); };
    set.companion = [outcome](std::shared_ptr<unit::bogey_unit_t>&&, std::shared_ptr<void>&& handle,
                               std::shared_ptr<unit::bogey_unit_t>&& removed) {
        push_outcome_companion(outcome, std::move(handle), std::move(removed));
    };
    set.level = [outcome](std::int32_t levels, const string_t& message) {
        push_outcome_level(outcome, levels, message);
    };
    return set;
}

outcome_callbacks_t suborder_form_callbacks(const action_outcome_t& outcome)
{
    outcome_callbacks_t set;
    set.spare = [](bool) {};
    set.log = [outcome](const string_t& message, CL_TIMING timing, bool) {
        show_outcome_text(outcome, message, timing);
    };
    set.footer = [outcome](std::int32_t kind, float scale, bool hiding, bool, std::int32_t marker,
                            const act::footer_value_t& footer) {
        show_outcome_footer(outcome, kind, scale, hiding, marker, footer);
    };
    set.relocation = [outcome](bool) {
        note_relocated_unit(std::static_pointer_cast<unit::unit_t>(outcome.unit.shared_from_this()));
    };
    set.hug = [outcome](unit::unit_t& held, bool released) { show_outcome_hug(outcome, held, released); };
    set.aura = [outcome](bool on) {
        make_change_aura_so(outcome.action, outcome.unit.unit_id, {on_object_aura_kind, outcome.unit.aura()}, on);
    };
    set.darkness = [] { return false; };
    set.companion = [outcome](std::shared_ptr<unit::bogey_unit_t>&&, std::shared_ptr<void>&& handle,
                               std::shared_ptr<unit::bogey_unit_t>&& removed) {
        if (removed)
            append_suborder(outcome.action, std::make_unique<act::erase_actor_t>(removed->unit_id, companion_fade, 0));
        if (handle)
            push_discard_object<3>(outcome.action, std::move(handle));
    };
    set.level = [outcome](std::int32_t levels, const string_t& message) {
        show_level_up(outcome, levels, message);
    };
    return set;
}

} // namespace orvane::battle::logic
