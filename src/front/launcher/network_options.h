#pragma once
// The network group of the launcher's settings page: whether the program may go online, whether
// it looks for an update at start, and the account (account_controls.h). Changes are stored at
// once.
#include "platform/win/dialog.h"

namespace orvane::front {

inline constexpr int connect_network_check = 1287;
inline constexpr int auto_update_check = 1288;

// One turn of the group. The update box is greyed while the network is off. Ticking it
// with the network on checks for an update at once; a downloaded update ends the launcher with
// 2, which ends the program so that the update can be installed.
void draw_network_options(platform::win::dialog_frame_t& frame);

// The page's reset: both options on, written even though that is their default.
void reset_network_options();

} // namespace orvane::front
