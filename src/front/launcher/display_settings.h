#pragma once
// The display group of the launcher's settings page: screen mode and resolution, vertical sync,
// hardware cursor, shaders, mipmaps and the mouse wheel. Every change is written at once and
// the group is read again; the device is made from these settings at the next start.
#include "front/launcher/display_modes.h"
#include "platform/win/dialog.h"

#include <string>
#include <vector>

namespace orvane::front {

inline constexpr int full_screen_check = 1272;
inline constexpr int resolution_combo = 1274;
inline constexpr int default_resolution_button = 1275;
inline constexpr int best_resolution_button = 1276;
inline constexpr int standard_display_button = 1277;
inline constexpr int vsync_check = 1278;
inline constexpr int shader_check = 1279;
inline constexpr int hardware_cursor_check = 1280;
inline constexpr int mip_map_check = 1281;
inline constexpr int wheel_check = 1284;

// What the group shows, rebuilt by every load.
struct display_group_t {
    display_facts_t facts;
    bool windowed = true;
    std::uint32_t width = 1280;
    std::uint32_t height = 720;
    std::uint32_t refresh_rate = 0;
    std::uint32_t adapter = 0;
    bool vsync = true;
    bool hardware_cursor = true;
    bool shader = true;
    bool wheel = true;
    bool mip_map = true;
    bool movie_skip = false;     // the hidden movie boxes, stored with the others
    bool new_movie_mode = true;
    std::vector<display_mode_t> full_screen_modes; // sorted
    std::vector<display_mode_t> resolutions;       // what the combo lists, sorted
    std::vector<std::string> items;                // code page 932
    int selected = -1;
    std::uint32_t best_adapter = 0;
};
const display_group_t& display_group();

// Reads the display settings, lists the resolutions and fills the start-up presentation
// parameters, the cursor's and the wheel's settings from them.
void load_display_settings();

// One turn of the group.
void draw_display_group(platform::win::dialog_frame_t& frame);

// The page's reset of the display settings, then a load.
void reset_display_group();

} // namespace orvane::front
