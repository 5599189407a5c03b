#include "battle/logic/actions/action.h"

#include "battle/act/action/action.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"

#include <algorithm>

namespace orvane::battle::logic {

action_t::action_t(const action_context_t& context, const info::skillinf_t& row)
    : system(context.actor->unit->system), order(context.order), actor(context.actor), command(context.command),
      row(&row), leading_row(context.leading_row), identified_items(context.identified_items)
{
}

bool action_t::run(act::subject_t& /*subject*/, unit_state_t& /*target*/)
{
    return false;
}

bool action_t::execute(act::subject_t& subject, unit_state_t& target, unit_states_t& /*targets*/)
{
    return run(subject, target);
}

bool box_on_shelter(system_t& system, const stratum::cell_box& box)
{
    return box.is_single() &&
           system.lowers.count_in_box(box, is_trap_of_kind5);
}

bool standing_on_shelter(unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    unit_state_t::shelter_cache_t& cache = target.shelter_cache;
    const std::array<std::int32_t, 2> position{unit.area.x0, unit.area.y0};
    if (!cache.valid || cache.position != position) {
        cache.alone = unit.system && box_on_shelter(*unit.system, unit.area);
        cache.position = position;
        cache.valid = true;
    }
    return cache.alone;
}

act::subject_t& find_or_add_subject(act::action_t& order, const unit::unit_t& unit)
{
    auto found = std::find_if(order.subjects.begin(), order.subjects.end(),
                              [&](const act::subject_t& subject) { return subject.serial == unit.unit_id; });
    if (found != order.subjects.end())
        return *found;
    return order.subjects.emplace_back(unit);
}

} // namespace orvane::battle::logic
