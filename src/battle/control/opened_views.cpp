// Boxes and views opened over the floor: each holds the next command back until it closes.
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "core/ports.h"

namespace orvane::battle {

bool main_t::track_box(const std::shared_ptr<void>& box)
{
    if (!box)
        return false;
    blockers.push_back(box);
    core::shell_port().play_sound("se001");
    return true;
}

bool main_t::track_opened(const inputter::state_t& input, const std::shared_ptr<void>& opened)
{
    if (!opened)
        return false;
    blockers.push_back(opened);
    refresh_after(input, true);
    buffered_input.skip_next = true;
    return true;
}

void main_t::open_manual(const inputter::state_t& input)
{
    menu_latch = false;
    track_opened(input, control_port().open_manual());
}

} // namespace orvane::battle
