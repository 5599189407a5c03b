#pragma once

namespace orvane::app {

// With a recording named in the environment (platform/win/replay.h), everything a run reads of
// time and chance follows the recording, so the same recording gives the same log, saves and
// screenshots on every run: the program's clock and the tick count are the simulated ones, the calendar starts at
// `replay_calendar_start` and moves with it, and seeds come from `replay_seed_word`. With a file
// named by ORVANE_SOUND_CAPTURE the sound output goes into that file, mixed in step with the
// recording's clock (platform/dsound/dsound.h). First thing at start-up, before anything reads a
// clock or opens the sound device; false without a recording.
bool start_environment_replay();

// With a recording, the frame takes its time from the recording's clock and never sleeps, so a
// recorded run goes as fast as the machine allows and gives the same elapsed times on every
// run. False without a recording.
bool use_environment_replay();

inline constexpr long long replay_calendar_start = 1767225600; // 2026-01-01 00:00:00 UTC
inline constexpr unsigned replay_seed_word = 20260101;

} // namespace orvane::app
