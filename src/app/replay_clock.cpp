#include "app/replay_clock.h"

#include "app/frame.h"
#include "foundation/log.h"
#include "platform/win/replay.h"

namespace orvane::app {

bool use_environment_replay()
{
    platform::win::replay_t* replay = platform::win::environment_replay();
    if (!replay)
        return false;
    frame_parts().clock = [replay] { return replay->next_tick(); };
    frame_parts().sleep_1ms = [] {};
    log_printf("@replay: %llu ticks of %.6f s", static_cast<unsigned long long>(replay->ticks()), replay->step());
    return true;
}

} // namespace orvane::app
