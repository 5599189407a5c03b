#pragma once
// The shell's process-wide state: plain globals of the main thread, read by the frame, the
// window procedure and the modes.
#include <cstdint>

namespace orvane::app {

// Stops the frame clock and makes the message loop wait instead of drawing.
extern std::int32_t paused;
// One frame of 1/30 s is asked for while paused (Space); the frame clears it.
extern std::int32_t step_frame;
// 1 while the game runs (active, or allowed to run in the background).
extern std::int32_t window_active;
// Set when the shutdown starts; nothing new is started after it.
extern std::int32_t shutting_down;
// Set just before the message loop starts; until then a repaint draws nothing.
extern std::uint8_t startup_done;
// Set by the modes to have the frame run once more at once.
extern std::int32_t frame_repeat_requested;
// Set by the scenario after a reset: the next frame updates but neither draws nor presents.
extern std::int32_t skip_next_draw;
// The clock value of the previous frame; 0 before the first.
extern double last_frame_time;
// Set while the window is being closed; activation changes in full screen are then ignored.
extern std::uint8_t closing;
// The window was activated by a click: the next button press only activated it.
extern std::int32_t click_activated;
// The last 79 characters typed into the window (low bytes), NUL-terminated; the developer
// commands look for their words at its end.
extern char typed_chars[80];

// Appends a typed character, dropping the oldest when the buffer is full.
void append_typed_char(char character);

// Back to the values at program start.
void reset_shell_state();

} // namespace orvane::app
