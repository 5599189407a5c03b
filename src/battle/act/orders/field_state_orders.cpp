#include "battle/act/orders/field_state_orders.h"

#include "battle/act/playback/timeline.h"
#include "battle/act/orders/world_music.h"
#include "battle/system/world/system.h"

namespace orvane::battle::act {

presentation_command_ptr field_state_command(presentation_t& presentation, field_state_display state, bool on)
{
    switch (state) {
    case field_state_display::alert: return presentation.set_field_state(field_state_shown::alert, on);
    case field_state_display::anacoustic: return presentation.set_field_state(field_state_shown::anacoustic, on);
    case field_state_display::poison_rain: return presentation.set_field_state(field_state_shown::poison_rain, on);
    case field_state_display::loss: break;
    }
    return presentation.show_loss(on, false);
}

command_chain_ptr field_state_node(timeline_t& timeline, const timing_t& timing)
{
    return wait_at(timeline.scene, timing.mark(first_strike_mark));
}

void the_world_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(motion_end_mark))
        ->push(presentation.stop_world([battle = battle](std::shared_ptr<void> handle) {
            if (handle && battle && battle->world.stw)
                battle->world.stw->hold = std::move(handle);
        }));
}

command_chain_ptr restore_the_world_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.callback([] { play_world_music(world_music_t::resume); }));
    return chain;
}

command_chain_ptr show_dark_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    chain->push(presentation.dark(values.first, values.second));
    return chain;
}

void show_dark_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    field_state_node(timeline, timing)->push(presentation.dark(values.first, values.second));
}

} // namespace orvane::battle::act
