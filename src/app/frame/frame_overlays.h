#pragma once
// What a frame advances and draws above the game: screen planes, the menus of the layers above
// the shell, the top-level draw list and the mouse cursor.
#include <functional>

namespace orvane::app {

// The layers above the shell set these at start-up; an unset one is left out.
struct overlay_layers_t {
    // The sprites' animations move on by the elapsed time, first of all.
    std::function<void(double)> advance_sprites;
    // The scenario's menus take their input, then the toolkit's menus move on by the elapsed
    // time, right after the input poll.
    std::function<void(double)> advance_scenario_menus;
    std::function<void(double)> advance_menus;
    // The scenario's menus, then the toolkit's menus and balloons, above the overlay planes.
    std::function<void()> draw_scenario_menus;
    std::function<void()> draw_menus;
    // A top-level menu is open: the top-level draw list waits until it closes.
    std::function<bool()> toplevel_menu_open;
    // The menus let go of their fonts before the font cache is released at shutdown.
    std::function<void()> release_fonts;
    // The sprites let go of their textures before the textures are released at shutdown; a
    // sprite that outlives them draws nothing.
    std::function<void()> release_sprite_textures;
};

overlay_layers_t& overlay_layers();

// The frame's overlay parts: planes and menus move on, then the 2D states, overlay planes,
// menus, the top-level draw list and the cursor are drawn.
void install_overlay_frame_parts();

} // namespace orvane::app
