#pragma once
// One frame of the whole game: elapsed time, the update pass over the process stack, the draw of
// the top process and the overlays, and the present.
#include "app/frame/frame_parts.h"
#include "app/frame/frame_rate.h"

#include <string_view>

namespace orvane::app {

inline constexpr double shortest_frame = 1.0 / 990.0;
inline constexpr double longest_frame = 1.0 / 15.0;
inline constexpr double single_step_frame = 1.0 / 30.0;
// A timed frame always moves time on, by at least this much.
inline constexpr double smallest_step = 2.2250738585072014e-308;

// The elapsed time of a frame from the clock, clamped to [1/990 s, 1/15 s]; 0 while paused,
// inactive or on the first frame. Sleeps 1 ms once when too little time has passed.
double measure_elapsed();

// Runs the update of the top process (the system menu first, with the one below it when the
// system menu lets it), again with elapsed 0 as long as the top process's name changes.
// Answers the elapsed time the last round ran with.
double update_processes(double elapsed, std::string_view top_before);

} // namespace orvane::app

class D3DApplication {
public:
    // One frame: timed for the message loop's frames, untimed for a repaint (no time passes).
    static void Present(bool timed);
};
