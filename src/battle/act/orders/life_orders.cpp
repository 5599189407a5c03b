#include "battle/act/orders/life_orders.h"

#include "battle/act/action/hide_dead.h"
#include "battle/act/playback/views.h"
#include "battle/system/population/actors.h"
#include "battle/unit/unit.h"

namespace orvane::battle::act {

command_chain_ptr add_unit_actor_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    made.with_recorded_place([&](unit::unit_t* live) {
        if (live->system)
            push_unit_actor(*live->system, chain, *live);
        if (appear_mode != arrival_style::drop_in)
            return;
        const cell_area_t area = area_of(live->area);
        chain->push(presentation.raise_actor(live->unit_id, drop_in_height))
            ->push(presentation.subside(live->unit_id, drop_in_settle_seconds))
            ->push(presentation.play_unit_effects_default(drop_in_effect, area, live->unit_id, area));
    });
    return chain;
}

command_chain_ptr del_unit_actor_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    if (!(delay > 0.0)) {
        chain->push(presentation.remove_actor(serial));
        return chain;
    }
    auto token = std::make_shared<int>(0);
    chain->push(presentation.hide_actors({serial}, fade_request_t{token, false, false, -1}))
        ->push(presentation.wait(delay))
        ->push(presentation.remove_actor(serial))
        ->push(presentation.release(std::move(token)));
    return chain;
}

command_chain_ptr dead_anime_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    start_dead_motion(presentation, after_delay(presentation, chain, delay), serial, std::make_shared<int>(0));
    return chain;
}

command_chain_ptr dead_to_hide_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    hide_dead(presentation, chain,
              {.unit = serial,
               .kind = race,
               .area = area,
               .ally = ally,
               .result_flag = result_flag,
               .skip = skip,
               .token = std::make_shared<int>(0),
               .removal_mode = removal_mode,
               .waits = dead_waits_of_kind(race)});
    return chain;
}

command_chain_ptr dead_to_hide_like_t::apply(presentation_t& presentation, command_chain_ptr chain)
{
    auto token = std::make_shared<int>(0);
    const dead_waits_t waits = dead_waits_of_kind(race);
    command_chain_ptr tail = after_delay(presentation, chain, delay);
    if (!at_once && waits.dead_motion_wait)
        tail = wait_dead_motion(presentation, tail, serial, waits.short_dead_wait);
    fade_dead(presentation, tail, serial, at_once, std::move(token));
    return chain;
}

void dead_to_hide_like_so::play_at(presentation_t& presentation, const command_chain_ptr& node)
{
    if (!with_motion) {
        node->push(presentation.dead(serial, at_once));
        return;
    }
    auto token = std::make_shared<int>(0);
    command_chain_ptr tail = node;
    if (!at_once) {
        start_dead_motion(presentation, node, serial, token);
        // Inside an action the motion always gets its extra half second.
        if (dead_waits_of_kind(race).dead_motion_wait)
            tail = wait_dead_motion(presentation, node, serial, false);
    }
    fade_dead(presentation, tail, serial, at_once, std::move(token));
}

} // namespace orvane::battle::act
