#include "battle/act/suborders/actor_change_suborders.h"

#include "battle/act/playback/timeline.h"

#include <limits>

namespace orvane::battle::act {

namespace {

constexpr float lift_height = 1.5f;
constexpr double sink_seconds = 1.0;

} // namespace

void hide_actor_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const command_chain_ptr node = wait_at(timeline.scene, timing.mark(first_strike_mark));
    if (make_token) {
        token = std::make_shared<int>(0);
        node->push(presentation.attach_to_actor(unit, token));
    }
    node->push(presentation.hide_actors({unit}, fade_request_t{token, fade_a != 0, fade_b != 0, -1}));
}

void move_actor_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    command_chain_ptr node = wait_at(timeline.scene, timing.mark(motion_end_mark));
    if (camera) {
        node = node->push(presentation.end_regard());
        node = node->push(presentation.focus_camera_on_unit(shown_unit, {x, y}, std::numeric_limits<float>::quiet_NaN()));
    }
    node->push(presentation.set_direction(shown_unit, facing))->push(presentation.put_on_cell(shown_unit, {x, y}));
}

void drop_items_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const command_chain_ptr release =
        wait_at(timeline.scene, timing.mark(hit_mark))->push(presentation.release(std::move(released)));
    for (const entry_t& entry : entries) {
        const command_chain_ptr own = entry.node.lock();
        const command_chain_ptr lift = (own ? own : release)->push(presentation.raise_actor(entry.item, lift_height));
        const presentation_command_ptr stopper = presentation.make_stopper();
        presentation.add_to_stopper(stopper, release);
        presentation.add_to_stopper(stopper, lift);
        presentation.container()->push(stopper)->push(presentation.subside(entry.item, sink_seconds));
    }
}

presentation_command_ptr add_valet_cockpit(presentation_t& presentation, const valet_cockpit_t& cockpit)
{
    return presentation.add_valet_cockpit(cockpit.unit, cockpit.kind_id, cockpit.level, cockpit.hp,
                                          cockpit.max_hp, cockpit.order, cockpit.late != 0);
}

void add_valet_cockpit_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(hit_mark))->push(add_valet_cockpit(presentation, cockpit));
}

command_chain_ptr add_valet_cockpit_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(add_valet_cockpit(presentation, cockpit));
    return chain;
}

} // namespace orvane::battle::act
