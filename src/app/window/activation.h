#pragma once
// The game's answer to the window gaining or losing the focus (message 1042): whether it runs
// on in the background, the pause, the music and sounds, and the input devices.
#include "platform/win/messages.h"

namespace orvane::app {

inline constexpr UINT WM_APP_ACTIVATION = 1042;

// In windowed mode an inactive window keeps the game running unless `PauseInactive` is set or
// it is minimised; in full screen losing the focus minimises the window and pauses. Records in
// `SafetyPause` whether the game now runs unattended in the background.
void handle_activation(HWND window, bool active);

} // namespace orvane::app
