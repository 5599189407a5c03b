#pragma once

namespace orvane::app {

// With a recording named in the environment (platform/win/replay.h), the frame takes its time
// from the recording's clock and never sleeps, so a recorded run goes as fast as the machine
// allows and gives the same elapsed times on every run. False without a recording.
bool use_environment_replay();

} // namespace orvane::app
