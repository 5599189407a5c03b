#include "battle/act/marker_suborders.h"

#include "battle/act/timeline.h"

namespace orvane::battle::act {

void marker_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const std::vector<std::uint32_t> units(marked.begin(), marked.end());
    wait_at(timeline.scene, timing.mark(early ? first_strike_mark : hit_mark))->push(presentation.marker(units));
}

void marker_blind_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(hit_mark))->push(presentation.marker_blind(first_level));
}

} // namespace orvane::battle::act
