#pragma once
// The parts of the frame that the clock and the layers above the shell provide.
#include <functional>

namespace orvane::app {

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
    // Planes, sprites, menus, balloons, the top-level draw list and thumbnails.
    std::function<void(double)> draw_overlays;
    // The scenario's save thumbnail from the finished picture, when one was asked for.
    std::function<void()> take_save_snapshot;
    // The status overlay with the frame rate, while it is switched on.
    std::function<void()> draw_status_overlay;
    // The cursor's animation, glide and software drawing.
    std::function<void(double)> draw_cursor;
    // False while a disguise holds the frame back.
    std::function<bool()> may_show;
    std::function<void()> present;
};

frame_parts_t& frame_parts();
// Back to the real clock with nothing else installed and no frames counted.
void reset_frame_parts();

} // namespace orvane::app
