#pragma once
// The waiting indicator: where the scenario waits for the player, the sprite "vemo" stands at
// the end of the text (or at the window's indicator point); it also shows the auto and skip
// modes with its motions. Without the sprite the bouncing triangle "▼" stands in and the mode
// animations have nothing to play.
#include "core/sprite_port.h"
#include "platform/d3d9/d3d9_types.h"

#include <optional>

namespace orvane::adv {

struct waiting_indicator_t {
    int enabled = 1;
    int followText = 0;
    int simple = 0;      // the triangle even with a sprite
    unsigned showBits = 0; // bit 0 set up, bit 1 shown
    core::sprite_ptr sprite;
    std::optional<bool> spriteFileFound; // looked at once
    int modeAuto = 0;    // the mode the sprite shows: auto, else skip
    int appliedAuto = 0; // the auto mode the sprite last followed
};
waiting_indicator_t& waiting_indicator();

// `_SetEnterCursor`.
void SetEnterCursor(bool enabled, bool follow_text, bool simple);
// Shows the indicator; makes the sprite when it is wanted and its file exists. False when the
// sprite could not be made.
bool CreateWaitingSprite();
void DestroyWaitingSprite();
void ShowWaitingSprite(bool show);
// Where the indicator stands now: the indicator point, or after the text when it follows it.
POINT WaitingIndicatorPoint(bool skipping);
// Every scenario draw: the sprite at its place, or the triangle while the indicator is shown
// (at `milliseconds` of the system clock, for its bounce).
void PlaceWaitingSprite(bool skipping, double milliseconds);
// The sprite's motions follow the auto and skip modes: a begin motion, the mode's loop, an end
// motion, then the idle loop.
void UpdateModeIndicator();

// Whether the player asks for skipping in this frame (Ctrl, the skip key, pad button 2, or the
// skip mode), unless input is locked or skipping is off; a latched Ctrl counts only once up.
bool SkipRequested();
// Whether the wheel was rolled towards the player past the input layer's threshold, in the
// active main window, with the wheel guard run out.
bool WheelAdvanceRequested();

// The indicator's parts of the message window.
void install_waiting_indicator();

} // namespace orvane::adv
