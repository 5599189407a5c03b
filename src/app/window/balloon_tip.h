#pragma once
// The settings dialogs' balloon tips on their controls.
#include "platform/win/dialog.h"

#include <string_view>

namespace orvane::app {

// A tip for the last control drawn, while `BalloonEnable` is on, after the pointer rested on it
// for `BalloonTime` milliseconds.
void balloon_tip(platform::win::dialog_frame_t& frame, std::string_view text);

} // namespace orvane::app
