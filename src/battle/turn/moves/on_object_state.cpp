#include "battle/turn/moves/on_object_state.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t on_object_kind = 79;

std::int32_t state_of(const unit::unit_t& unit, bool has_kind79)
{
    if (!has_kind79)
        return -1;
    system_t& system = *unit.system;
    const info::floorinf_t* row = system.floor_info ? system.floor_info->floor_row : nullptr;
    if ((row && row->every_unit_on_object()) || system.world.poison_rain)
        return 1;
    bool found = false;
    system.lowers.any_in_box(unit.area, [&found](unit::lower_t& object) { return found = is_object_1014(object); });
    return found ? 1 : -1;
}

} // namespace

on_object_change_t update_on_object_state(const unit::unit_t& unit, log_t& controller, bool has_kind79)
{
    const std::int32_t state = state_of(unit, has_kind79);
    if (state == controller.tally)
        return {};
    controller.tally = state;
    return {state > 0, true};
}

bool notify_on_object_change(const unit::unit_t& unit, log_t& controller, const std::function<void(bool on)>& handler)
{
    const bool has_kind79 = unit.has_passive_kind(on_object_kind);
    if (!has_kind79 && controller.tally <= 0)
        return false;
    const std::int32_t state = state_of(unit, has_kind79);
    if (state == controller.tally)
        return false;
    if (!handler)
        throw std::bad_function_call();
    controller.tally = state;
    handler(state > 0);
    return true;
}

} // namespace orvane::battle::logic
