#include "battle/act/timeline.h"

namespace orvane::battle::act {

presentation_command_ptr wait_at(sequence_t& sequence, double t)
{
    presentation_command_ptr& node = sequence.waits[t];
    if (!node)
        node = sequence.current->push(sequence.presentation->wait(t));
    return node;
}

double timing_t::mark(std::int32_t mark) const
{
    // Position (from 1) of each mark 1-7.
    static constexpr std::array<std::size_t, 8> position_of_mark{0, 1, 6, 2, 7, 3, 4, 9};
    constexpr double frame = 1.0 / 30.0;
    if (mark >= 1 && mark <= 7)
        return positions[position_of_mark[std::size_t(mark)] - 1];
    if (mark == 8)
        return positions[9 - 1] + frame;
    return 0.0;
}

} // namespace orvane::battle::act
