#include "battle/act/suborders/actor_suborders.h"

#include "battle/act/playback/timeline.h"

#include <algorithm>

namespace orvane::battle::act {

namespace {

constexpr double ignition_sound_delay = 0.1;
constexpr const char* ignition_sound = "sb050";

} // namespace

actor_condition_so::actor_condition_so(std::int32_t unit, std::vector<std::int32_t>&& condition_ids,
                                       std::vector<aura_t>&& auras, std::uint8_t flag_a, std::uint8_t flag_b)
    : unit(unit), flag_a(flag_a), flag_b(flag_b), condition_ids(std::move(condition_ids)), auras(std::move(auras))
{
}

std::int32_t actor_condition_so::timing_mark() const
{
    return flag_b ? 7 : flag_a ? 6 : 4;
}

void actor_condition_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(timing_mark()))->push(presentation.actor_condition(unit, condition_ids, auras));
}

void ignite_actor_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const command_chain_ptr node = wait_at(timeline.scene, timing.mark(first_strike_mark));
    node->push(presentation.ignite_actor(unit, on != 0, 0));
    if (on && sound)
        node->push(presentation.wait(ignition_sound_delay))->push(presentation.sound(ignition_sound, 1.0f));
}

void begin_hug_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, std::max(0.0, timing.mark(first_strike_mark)))->push(presentation.begin_hug(holder, held));
}

void erase_actor_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const command_chain_ptr node = wait_at(timeline.scene, timing.mark(late ? hit_mark : first_strike_mark));
    if (fade <= 0.0) {
        node->push(presentation.remove_actor(unit));
        return;
    }
    // The actor stays faded out while the token lives; the release after the removal ends it.
    auto token = std::make_shared<int>(0);
    node->push(presentation.hide_actors({unit}, fade_request_t{token, false, false, -1}))
        ->push(presentation.wait(fade))
        ->push(presentation.remove_actor(unit))
        ->push(presentation.release(std::move(token)));
}

void change_aura_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(hit_mark))->push(presentation.change_aura(unit, aura.second, aura.first, flag != 0));
}

erase_actors_t::erase_actors_t(std::int32_t unit, std::shared_ptr<void> released_first, std::uint8_t late,
                               std::int32_t erase_style)
    : erase_actors_t(std::vector<std::int32_t>{unit}, std::move(released_first), late, erase_style)
{
}

erase_actors_t::erase_actors_t(std::vector<std::int32_t>&& units, std::shared_ptr<void> released_first,
                               std::uint8_t late, std::int32_t erase_style)
    : units(std::move(units)), released_first(std::move(released_first)), late(late), erase_style(erase_style)
{
}

void erase_actors_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    command_chain_ptr node = wait_at(timeline.scene, timing.mark(timing_mark()));
    if (released_first)
        node = node->push(presentation.release(released_first));
    for (const std::int32_t unit : units) {
        if (erase_style == 0)
            node->push(presentation.remove_actor(unit));
        else
            node->push(presentation.erase_actors(unit, erase_style))->push(presentation.remove_actor(unit));
    }
}

void modify_actor_s::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const command_chain_ptr look = wait_at(timeline.scene, timing.mark(first_strike_mark))
                                       ->push(presentation.modify_actor(unit, actor_look_t{kind, scale, hiding, marker}));
    if (footer.text.empty())
        look->push(presentation.footer_hp(unit, footer.hp, footer.max_hp, footer.pinch));
    else
        look->push(presentation.footer(unit, footer.text));
}

void end_hug_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(first_strike_mark))
        ->push(presentation.put_on_cell(unit, {x, y}))
        ->push(presentation.set_direction(unit, facing))
        ->push(presentation.end_hug(unit));
}

} // namespace orvane::battle::act
