#pragma once
#include "platform/d3d9/d3d9_types.h"
#include "platform/gdiplus/logfont.h"

#include <cstdint>
#include <string>

namespace orvane::app {

// Toggled by Shift+I: the overlay is drawn only while it is set.
extern std::int32_t status_overlay_on;

// What the overlay shows, gathered by the frame from the shell, the device and the input.
struct status_overlay_facts_t {
    std::int32_t fps_last_count = 0;
    double fps_last_period = 0;
    bool recording = false; // Scroll Lock toggled on
    int screen_width = 1280;
    int screen_height = 720;
    bool full_screen = false;
    UINT refresh_rate = 0;
    std::string display_format; // format names as the image layer names them
    std::string depth_format;
    long mouse_x = 0; // in client coordinates
    long mouse_y = 0;
    RECT screen_rect{0, 0, 1280, 720};
    LOGFONTA default_font; // the description the overlay's font is made from
};

// The overlay's four lines.
std::string status_overlay_text(const status_overlay_facts_t& facts);

// The overlay's font height: 13 pixels, grown with the square root of the screen's width
// above 1280.
int status_overlay_font_height(int screen_width);

// Draws the overlay at the top left of the picture with a black shadow, while it is switched on.
void draw_status_overlay(const status_overlay_facts_t& facts);

// Forgets the overlay's font once the font layer has destroyed every font (the device went).
void forget_status_overlay_font();

} // namespace orvane::app
