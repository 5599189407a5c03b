#include "battle/act/actor_suborders.h"

#include "battle/act/timeline.h"

namespace orvane::battle::act {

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
    wait_at(timeline.scene, timing.mark(3))->push(presentation.ignite_actor(unit, on != 0, 0));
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

} // namespace orvane::battle::act
