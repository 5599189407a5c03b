// The facade's unit effects: a btSingly row on one unit sized by its actor, on several units,
// and on the cells of a range.
#include "interface/actors/effects/unit_effect_play.h"
#include "interface/commands/presentation/cell_areas.h"
#include "interface/commands/command/command.h"
#include "interface/commands/presentation/interface.h"
#include "interface/commands/effects/unit_effects.h"

#include <cstddef>

namespace orvane::Interface {

std::shared_ptr<callback_t> play_unit_effects(implement_t& presentation, std::int32_t singly_row,
                                              const stratum::cell_box* source, std::uint32_t count,
                                              const std::int32_t* unit_ids, int id_stride,
                                              const stratum::cell_box* boxes, int box_stride,
                                              const volume_function_t& volume_of)
{
    const unit_effect_units_t units{count, unit_ids, id_stride, boxes, box_stride};
    return std::make_shared<callback_t>(&presentation,
                                        unit_effect_plays(presentation.core, singly_row, source, units, volume_of));
}

std::shared_ptr<callback_t> interface_t::play_unit_effects_default(std::int32_t singly_row,
                                                                   const stratum::cell_box* source,
                                                                   std::int32_t unit, const stratum::cell_box* box)
{
    return Interface::play_unit_effects(*impl, singly_row, source, 1, &unit, sizeof unit, box,
                                        sizeof(stratum::cell_box), actor_volume_function(impl->actors));
}

battle::presentation_command_ptr interface_t::play_unit_effects(std::int32_t index, battle::cell_area_t from,
                                                                std::vector<battle::unit_effect_target_t> targets)
{
    std::vector<std::int32_t> units;
    std::vector<stratum::cell_box> boxes;
    for (const battle::unit_effect_target_t& target : targets) {
        units.push_back(target.unit);
        boxes.push_back(box_of(target.box));
    }
    const stratum::cell_box source = box_of(from);
    return Interface::play_unit_effects(*impl, index, &source, std::uint32_t(units.size()), units.data(),
                                        sizeof(std::int32_t), boxes.empty() ? nullptr : boxes.data(),
                                        sizeof(stratum::cell_box), actor_volume_function(impl->actors));
}

battle::presentation_command_ptr interface_t::play_unit_effects_default(std::int32_t index, battle::cell_area_t from,
                                                                        std::int32_t unit, battle::cell_area_t to)
{
    const stratum::cell_box source = box_of(from);
    const stratum::cell_box box = box_of(to);
    return play_unit_effects_default(index, &source, unit, &box);
}

battle::presentation_command_ptr interface_t::unit_effect(std::int32_t unit, std::int32_t effect_id,
                                                          battle::cell_area_t area)
{
    return play_unit_effects_default(effect_id, area, unit, area);
}

battle::presentation_command_ptr interface_t::range_volume(std::int32_t parameter, battle::cell_area_t area,
                                                           std::vector<std::int32_t> cells)
{
    std::vector<stratum::cell_box> boxes;
    for (const std::int32_t cell : cells)
        boxes.push_back(stratum::cell_box::single(stratum::from_grid_no(cell)));
    const stratum::cell_box source = box_of(area);
    return Interface::play_unit_effects(*impl, parameter, &source, std::uint32_t(boxes.size()), nullptr, 0,
                                        boxes.empty() ? nullptr : boxes.data(), sizeof(stratum::cell_box),
                                        actor_volume_function(impl->actors));
}

} // namespace orvane::Interface
