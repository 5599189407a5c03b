#include "battle/act/action/action.h"
#include "battle/act/parts/move_parts.h"
#include "battle/act/playback/play_context.h"

#include <limits>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t warp_effect = 41;
constexpr std::int32_t arrival_effect = 40;
constexpr double settle_seconds = 1.0;
constexpr double arrival_pause = 0.05;

std::array<std::int32_t, 2> corner(const cell_area_t& box)
{
    return {box[0], box[1]};
}

} // namespace

warp_t::warp_t(part_values_t& values) : mode(values.next_int(0)) {}

void warp_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                  timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    if (mode != leave && mode != arrive)
        return;
    presentation_t& presentation = *context.presentation;
    for (const subject_t* subject : action.hits) {
        const std::int32_t serial = subject->serial;
        command_chain_ptr node = nodes.actor;
        if (mode == leave) {
            // Each result holds the moved unit's cell before the warp in ints 0 and 1.
            for (const auto& [unit, cells] : subject->results)
                node->push(presentation.put_on_cell(unit, {cells[0], cells[1]}));
            const cell_area_t& box = subject->first_area;
            node->push(presentation.put_on_cell(serial, corner(box)))
                ->push(presentation.play_unit_effects_default(warp_effect, box, serial, box))
                ->push(presentation.launch(serial));
            continue;
        }
        const cell_area_t& box = subject->second_area;
        if (is_player_flags(subject->flags))
            node = node->push(presentation.end_regard())
                       ->push(presentation.focus_camera_on_unit(serial, corner(box),
                                                                std::numeric_limits<float>::quiet_NaN()));
        // ... and the cell after it in ints 4 and 5.
        for (const auto& [unit, cells] : subject->results)
            node->push(presentation.put_on_cell(unit, {cells[4], cells[5]}));
        node->push(presentation.put_on_cell(serial, corner(box)))
            ->push(presentation.subside(serial, settle_seconds))
            ->push(presentation.wait(arrival_pause))
            ->push(presentation.play_unit_effects_default(warp_effect, box, serial, box))
            ->push(presentation.play_unit_effects_default(arrival_effect, box, serial, box));
    }
}

} // namespace orvane::battle::act
