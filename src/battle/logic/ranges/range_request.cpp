#include "battle/logic/ranges/range_request.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t shape_whole = 0x04;
constexpr std::uint8_t shape_lines = 0x08;
constexpr std::uint8_t target_every_cell = 0x80;

} // namespace

range_request_t unit_range_request(const unit::unit_t& unit)
{
    unit::range_request_t own = unit.basic_attack();
    return {own.range_id, std::move(own.options), own.extra != 0};
}

range_request_t make_range_request(const range_request_t& explicit_request, const info::skillinf_t& skill,
                                   const unit::unit_t& unit, const unit::passive_view_t& passives)
{
    if (explicit_request.range_id != 0)
        return explicit_request;
    if (skill.reach_range == own_range_id)
        return unit_range_request(unit);
    range_request_t request{skill.reach_range, passives.collect(passive::range_step), false};
    passives.any(passive::reach_range, [&](const info::passiveinf_t& row) {
        if (row.param != skill.id)
            return false;
        request.range_id = row.ivalue[0];
        request.whole_shape = row.ivalue[1] != 0;
        return true;
    });
    return request;
}

bool line_cells_rule(const unit::unit_t& unit, const info::skillinf_t& skill)
{
    if (skill.shape_byte & shape_whole)
        return false;
    if (skill.shape_byte & shape_lines)
        return true;
    return !(skill.target_byte & target_every_cell) && !(unit.side_flags & unit::side_player)
        && !(unit.side_flags & unit::side_strong_foe);
}

cell_selection selection_for(const unit::unit_t& unit, const info::skillinf_t* skill)
{
    return skill && line_cells_rule(unit, *skill) ? line_cells : whole_shape;
}

bool is_held(const unit::unit_t& unit)
{
    const bool holds = unit.hug.held_unit() != nullptr;
    return !holds && unit.hug.holder_unit() != nullptr;
}

} // namespace orvane::battle::logic
