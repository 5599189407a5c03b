#include "battle/act/playback/timeline.h"

#include <cassert>
#include <cmath>

namespace orvane::battle::act {

namespace {

// Position (from 1) of each mark 1-7.
constexpr std::array<std::size_t, 8> position_of_mark{0, 1, 6, 2, 7, 3, 4, 9};

} // namespace

presentation_command_ptr wait_at(sequence_t& sequence, double t)
{
    // NaN marks a time not given; as a key it would break the map's order and its look-ups.
    if (std::isnan(t))
        t = 0.0;
    presentation_command_ptr& node = sequence.waits[t];
    if (!node)
        node = sequence.push(sequence.presentation->wait(t));
    return node;
}

timeline_t timeline_t::start(presentation_t& presentation, command_chain_ptr actor_start)
{
    timeline_t timeline;
    timeline.scene = {&presentation, presentation.sync_sequences(actor_start), {}};
    timeline.actor = {&presentation, std::move(actor_start), {}};
    return timeline;
}

void then_wait(timeline_t& timeline, double t)
{
    // Times asked for afterwards count from the end of this wait.
    for (sequence_t* sequence : {&timeline.actor, &timeline.scene}) {
        sequence->current = sequence->push(sequence->presentation->wait(t));
        sequence->waits.clear();
    }
}

double timing_t::mark(std::int32_t mark) const
{
    constexpr double frame = 1.0 / 30.0;
    if (mark >= 1 && mark <= 7)
        return positions[position_of_mark[std::size_t(mark)] - 1];
    if (mark == 8)
        return positions[9 - 1] + frame;
    return 0.0;
}

double& timing_t::at_mark(std::int32_t mark)
{
    assert(mark >= 1 && mark <= 7);
    return positions[position_of_mark[std::size_t(mark)] - 1];
}

} // namespace orvane::battle::act
