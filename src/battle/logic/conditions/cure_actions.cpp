#include "battle/logic/conditions/cure_actions.h"

#include "battle/act/action/action.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/conditions/condition_actions.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/rules/passives.h"

#include <algorithm>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t every_curable = info::unset_int;

bool given(std::int32_t value)
{
    return is_set(value) && value != 0;
}

bool single_target_mode(const info::skillinf_t& row)
{
    return !given(row.values[0]) && !given(row.values[1]);
}

// Whether a side value of the row covers the unit: value 1 the acting unit's side, value 2 the other.
bool side_covered(const info::skillinf_t& row, const unit::unit_t& actor, const unit::unit_t& unit)
{
    if (given(row.values[0]) && given(row.values[1]))
        return true;
    return given(same_side(actor, unit) ? row.values[0] : row.values[1]);
}

unit_state_t& state_for(unit_states_t& targets, const std::shared_ptr<unit::unit_t>& unit)
{
    const auto found = std::find_if(targets.begin(), targets.end(),
                                    [&](const std::unique_ptr<unit_state_t>& state) { return state->unit == unit; });
    if (found != targets.end())
        return **found;
    targets.push_back(std::make_unique<unit_state_t>(unit));
    return *targets.back();
}

} // namespace

bool needs_cure(const unit::unit_t& unit, const info::skillinf_t& row)
{
    if (row.param != every_curable)
        return unit.has_passive_id(row.param);
    const data::stored_passive_map_t& stored = unit.stored_passives();
    return std::any_of(stored.begin(), stored.end(),
                       [](const auto& entry) { return entry.second.row && entry.second.row->curable(); });
}

bool cure(action_t& action, unit_state_t& state, bool show)
{
    unit::unit_t& unit = *state.unit;
    const data::passive_result_t removed =
        action.row->param == every_curable ? unit.purge_passives() : unit.remove_passive(action.row->param);
    if (!removed.changed)
        return false;
    state.condition_added = true;
    log_condition_changes(*action.order, unit, removed.previous, unit.passive_values(), 0);
    if (show)
        emit_condition_display(*action.order, state);
    return true;
}

bool refresh_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (!single_target_mode(*row) || !subject.is_hit() || !target.unit->is_alive() ||
        (target.unit->race && target.unit->race->is_inert()))
        return false;
    return cure(*this, target, false);
}

void refresh_t::global_after_compute(unit_states_t& targets, std::int32_t /*stage*/)
{
    if (single_target_mode(*row))
        return;
    const unit::unit_t& acting = *actor->unit;
    // The walk ends at the first inert unit, as the floor's unit order has it.
    for (const auto& [id, object] : system->units) {
        const auto unit = std::dynamic_pointer_cast<unit::unit_t>(object);
        if (!unit || !unit->is_alive())
            continue;
        if (unit->race && unit->race->is_inert())
            break;
        if (needs_cure(*unit, *row) && side_covered(*row, acting, *unit))
            cure(*this, state_for(targets, unit), true);
    }
}

bool balloon_t::run(act::subject_t& /*subject*/, unit_state_t& target)
{
    emit_condition_display(*order, target);
    if (row->param != 0)
        emit_condition_display(*order, *actor);
    return true;
}

std::int32_t judge_refresh(const unit::unit_t& /*user*/, const unit::unit_t& candidate, const info::skillinf_t& row)
{
    return single_target_mode(row) && candidate.is_alive() && needs_cure(candidate, row) ? 0 : 2;
}

} // namespace orvane::battle::logic
