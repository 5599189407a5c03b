#include "battle/logic/commands/unit_state.h"

#include "battle/logic/commands/passive_filters.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

data::stat_block_t applied(const unit::unit_t& unit,
                           void (unit::unit_t::*operation)(data::stat_block_t&, const data::stat_block_t&) const)
{
    data::stat_block_t out{};
    (unit.*operation)(out, unit.base_params());
    return out;
}

} // namespace

unit_state_t::unit_state_t(const std::shared_ptr<unit::unit_t>& unit)
    : unit(unit), max_hp(unit->get_max_hp()), hostile((unit->side_flags & unit::side_foe_bits) != 0 ? 1 : 0),
      hostile_class(unit->side_flags & unit::side_strong_foe ? 2 : hostile), base_params(unit->base_params()),
      param_modifiers(applied(*unit, &unit::unit_t::passive_bonuses)),
      param_record(applied(*unit, &unit::unit_t::equipment_bonus)), pinch(unit->is_in_pinch())
{
}

double unit_state_t::current_hp() const
{
    return unit->clamp_to_hp(max_hp);
}

void unit_state_t::set_hp(double hp)
{
    if (unit->set_hp_within(hp, false, max_hp))
        max_hp = unit->get_max_hp();
}

bool unit_state_t::is_down() const
{
    return unit->get_hp() < 1.0;
}

std::vector<std::int32_t> unit_id_pair(const unit::unit_t& a, const unit::unit_t& b)
{
    return {a.unit_id, b.unit_id};
}

double passive_value(const unit::unit_t& unit, std::int32_t kind)
{
    double sum = 0.0;
    unit.any_passive(kind, id_gated_sum_t{&unit, &sum});
    return sum;
}

} // namespace orvane::battle::logic
