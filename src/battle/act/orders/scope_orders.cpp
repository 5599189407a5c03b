#include "battle/act/orders/scope_orders.h"

#include "battle/act/playback/timeline.h"

namespace orvane::battle::act {

void scope_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(4))->push(presentation.scope(unit, token, flag != 0));
}

} // namespace orvane::battle::act
