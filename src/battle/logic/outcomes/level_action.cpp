#include "battle/logic/outcomes/level_action.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t level_down_result = -1;

std::int32_t side_class(const unit::unit_t& unit)
{
    const std::uint32_t foe = (unit.side_flags >> 8) & 0xFF;
    return foe & 0x02 ? 2 : foe != 0 ? 1 : 0;
}

bool on_player_side(const unit::unit_t& unit)
{
    return unit.side_flags & unit::side_player;
}

} // namespace

level_outcome_t change_level(unit::unit_t& unit, std::int32_t delta)
{
    const double max_before = unit.get_max_hp();
    const double hp_before = unit.effective_hp();
    const std::int64_t wanted = std::max<std::int64_t>(1, std::int64_t(unit.level()) + delta);
    const data::level_result_t result = unit.set_level(std::int32_t(std::min<std::int64_t>(wanted, INT_MAX)));
    const std::int32_t levels = result.new_level - result.old_level;
    if (levels == 0)
        return {};
    const double growth = std::floor(unit.get_max_hp()) - std::floor(max_before);
    if (growth >= 1.0)
        unit.set_hp(hp_before + growth, false);
    return {name_line(levels >= 1 ? level_up_text : level_down_text, unit), levels, true};
}

std::int32_t level_t::change_for(const unit::unit_t& unit) const
{
    switch (side_class(unit)) {
    case 0:
        return row->param;
    case 1:
        return row->values[0];
    default:
        return row->values[1];
    }
}

bool level_t::is_hit(unit_state_t& target)
{
    const unit::unit_t& unit = *target.unit;
    if (inert_by_row(unit) || on_player_side(unit))
        return false;
    const std::int32_t delta = change_for(unit);
    if (delta == 0 || !is_set(delta))
        return false;
    return delta < 1 ? unit.level() > 1 : unit.level() < unit.level_cap();
}

bool level_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || unit.get_hp() < 1.0 || inert_by_row(unit) || on_player_side(unit))
        return false;
    const std::int32_t delta = change_for(unit);
    if (!is_set(delta)) {
        report_unset_values("level", *row, unit);
        return false;
    }
    const level_outcome_t change = change_level(unit, delta);
    if (change.changed) {
        push_show_levelup(*order, unit, level_down_result, 1);
        if (!change.message.empty())
            push_show_log<8>(*order, string_t(change.message));
    }
    return true;
}

} // namespace orvane::battle::logic
