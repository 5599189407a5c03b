#pragma once
// Dialog mode: every modal dialog and message box runs between EnableDialogBox(true) and
// EnableDialogBox(false). The first request pauses the game and switches the device's dialog
// box mode on; the last one switches it off and lets the game run again.
#include "platform/sys/hresult.h"

#include <cstdint>
#include <functional>

namespace orvane::app {

// Open requests.
extern std::int32_t dialog_depth;
// 1 while the device's dialog box mode is on: the frame gives no time and draws no software
// cursor.
extern std::int32_t dialog_mode;
// The last value handed to the device.
extern std::int32_t dialog_mode_applied;

// The Direct3D layer installs its SetDialogBoxMode; without a device nothing is switched and
// the mode counts as applied. The window disguise installs its test.
struct dialog_mode_parts_t {
    std::function<HRESULT(bool)> set_device_dialog_mode;
    std::function<bool()> disguise_active;
};
dialog_mode_parts_t& dialog_mode_parts();

void reset_dialog_mode();

} // namespace orvane::app

// The device's result, or 1 for a nested request (logged as a warning).
HRESULT EnableDialogBox(bool on);
