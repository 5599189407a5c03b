#include "app/frame/replay_clock.h"

#include "app/frame/frame.h"
#include "foundation/log/log.h"
#include "foundation/runtime/clock.h"
#include "foundation/runtime/random.h"
#include "platform/dsound/dsound.h"
#include "platform/sys/clock.h"
#include "platform/win/replay.h"

#include <cstdlib>

namespace orvane::app {

namespace {

// The file named by ORVANE_SOUND_CAPTURE takes the sound output of a recorded run.
bool start_sound_capture()
{
    const char* file = std::getenv("ORVANE_SOUND_CAPTURE");
    return file && *file && platform::dsound::start_output_capture(file);
}

} // namespace

bool start_environment_replay()
{
    const platform::win::replay_t* replay = platform::win::environment_replay();
    if (!replay)
        return false;
    set_clock_source([replay] { return replay->seconds(); });
    platform::sys::set_tick_source([replay] { return static_cast<std::uint32_t>(replay->seconds() * 1000.0); });
    platform::sys::set_calendar([replay] {
        return replay_calendar_start * 1'000'000'000 + static_cast<long long>(replay->seconds() * 1e9);
    });
    fix_random_seed(replay_seed_word);
    start_sound_capture();
    return true;
}

bool use_environment_replay()
{
    platform::win::replay_t* replay = platform::win::environment_replay();
    if (!replay)
        return false;
    frame_parts().clock = [replay] {
        const double seconds = replay->next_tick();
        platform::dsound::capture_output_until(seconds);
        return seconds;
    };
    frame_parts().sleep_1ms = [] {};
    log_printf("@replay: %llu ticks of %.6f s", static_cast<unsigned long long>(replay->ticks()), replay->step());
    return true;
}

} // namespace orvane::app
