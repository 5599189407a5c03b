#pragma once
// The launcher's settings page: the display settings, the game pad and the network options,
// each change stored at once, and the page's reset.
#include "platform/win/dialog.h"

namespace orvane::front {

inline constexpr int reset_startup_page_button = 1295;

// One turn of the page.
void draw_startup_page(platform::win::dialog_frame_t& frame);

// Start-up gives the launcher's settings tab this page.
void install_launcher_settings_page();

} // namespace orvane::front
