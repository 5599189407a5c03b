#include "battle/logic/controllers.h"

namespace orvane::battle::logic {

void ai_t::reset_turn()
{
    log_t::reset_turn();
    acted = passed = passed_once = done = hugging = cycle_flag = false;
}

} // namespace orvane::battle::logic
