#pragma once
// The frame rate the status overlay shows.
#include <cstdint>

namespace orvane::app {

// Frames counted over periods of a second, for the status overlay.
inline constexpr double frame_rate_period = 1.0;
struct frame_rate_t {
    double period_start = 0; // clock value; 0 before the first drawn frame
    std::int32_t count = 0;  // frames of the running period
    std::int32_t last_count = 0;
    double last_period = 0;
};
frame_rate_t& frame_rate();
// Counts a drawn frame at clock value `now`: a period longer than a second ends with it.
void count_frame(frame_rate_t& rate, double now);

} // namespace orvane::app
