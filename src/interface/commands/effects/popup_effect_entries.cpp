// The facade's pop-ups over units: the word with its sound, the number over a cell or between two
// areas, the word at a height, and a row flashed on a unit.
#include "battle/stratum/grid_world.h"
#include "interface/commands/presentation/cell_areas.h"
#include "interface/commands/command/command.h"
#include "interface/commands/presentation/interface.h"
#include "interface/commands/effects/popup_effects.h"

#include <cmath>

namespace orvane::Interface {

namespace {

// The box's centre raised by the height of the unit's actor (with `extra`), unless it is NaN.
D3DXVECTOR3 over_unit(implement_t& presentation, const battle::cell_area_t& area, std::int32_t unit, float extra)
{
    D3DXVECTOR3 position = stratum::cell_to_world(box_of(area));
    const float height = presentation.actors.actor_size(unit, extra)[1];
    if (!std::isnan(height))
        position.y += height;
    return position;
}

} // namespace

battle::presentation_command_ptr interface_t::pop_word_se_at(battle::cell_area_t area, std::int32_t unit,
                                                             bool with_sound)
{
    return pop_word_se(*impl, {over_unit(*impl, area, unit, 0.0f), with_sound});
}

battle::presentation_command_ptr interface_t::pop_number_at(battle::cell_area_t area, std::int32_t unit,
                                                            std::int32_t value, bool zero_is_damage)
{
    return pop_number(*impl, {over_unit(*impl, area, unit, 0.0f), double(value), zero_is_damage});
}

battle::presentation_command_ptr interface_t::pop_word_at(battle::cell_area_t area, std::int32_t unit, float height)
{
    return pop_word(*impl, {over_unit(*impl, area, unit, height)});
}

battle::presentation_command_ptr interface_t::pop_number_between(battle::cell_area_t first,
                                                                 battle::cell_area_t second, std::int32_t unit,
                                                                 double value, bool zero_is_damage)
{
    const float height = impl->actors.actor_size(unit, 0.0f)[1];
    const D3DXVECTOR3 position =
        stratum::point_to_world_at(stratum::boxes_midpoint(box_of(first), box_of(second)), height);
    return pop_number(*impl, {position, value, zero_is_damage});
}

battle::presentation_command_ptr interface_t::flash_unit(std::int32_t row_id, std::int32_t unit)
{
    return Interface::flash_unit(*this, row_id, unit);
}

} // namespace orvane::Interface
