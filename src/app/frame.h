#pragma once
// One frame of the whole game: elapsed time, the update pass over the process stack, the draw of
// the top process and the overlays, and the present.
#include <functional>
#include <string_view>

namespace orvane::app {

inline constexpr double shortest_frame = 1.0 / 990.0;
inline constexpr double longest_frame = 1.0 / 15.0;
inline constexpr double single_step_frame = 1.0 / 30.0;
// A timed frame always moves time on, by at least this much.
inline constexpr double smallest_step = 2.2250738585072014e-308;

// What the frame needs of the clock and of the layers above the shell. Layers install their part
// at start-up; a part that is not installed is skipped (without a device nothing is drawn and no
// process runs).
struct frame_parts_t {
    std::function<double()> clock;
    std::function<void()> sleep_1ms;
    // A device exists and the main window is visible and not minimised.
    std::function<bool()> can_draw;
    std::function<bool()> dialog_mode;
    std::function<bool()> disguise_active;
    // Adds the elapsed time to the input clock.
    std::function<void(double)> advance_input_clock;
    // Polls every input device; true when pad button 9 was newly pressed.
    std::function<bool()> poll_input;
    std::function<void()> post_system_menu_command;
    // Planes, sprites, menus and widgets move on by the elapsed time.
    std::function<void(double)> advance_overlays;
    std::function<void()> begin_scene;
    std::function<void()> end_scene;
    // A script is on the script stack; without one the picture is cleared to black.
    std::function<bool()> script_running;
    std::function<void()> clear_black;
    // Planes, sprites, menus, balloons, the top-level draw list, thumbnails, overlay and cursor.
    std::function<void(double)> draw_overlays;
    // False while a disguise holds the frame back.
    std::function<bool()> may_show;
    std::function<void()> present;
};

frame_parts_t& frame_parts();
// Back to the real clock with nothing else installed.
void reset_frame_parts();

// The elapsed time of a frame from the clock, clamped to [1/990 s, 1/15 s]; 0 while paused,
// inactive or on the first frame. Sleeps 1 ms once when too little time has passed.
double measure_elapsed();

// Runs the update of the top process (the system menu first, with the one below it when the
// system menu lets it), again with elapsed 0 as long as the top process's name changes.
void update_processes(double elapsed, std::string_view top_before);

} // namespace orvane::app

class D3DApplication {
public:
    // One frame: timed for the message loop's frames, untimed for a repaint (no time passes).
    static void Present(bool timed);
};
