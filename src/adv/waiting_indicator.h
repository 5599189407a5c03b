#pragma once
// The waiting indicator: where the scenario waits for the player, a mark stands at the end of
// the text (or at the window's indicator point). Its sprite comes with the sprite layer; until
// then the bouncing triangle "▼" stands in and the mode animations have nothing to play.
#include "platform/d3d9/d3d9_types.h"

namespace orvane::adv {

struct waiting_indicator_t {
    int enabled = 1;
    int followText = 0;
    int simple = 0;      // the triangle even with a sprite
    unsigned showBits = 0; // bit 0 set up, bit 1 shown
};
waiting_indicator_t& waiting_indicator();

// `_SetEnterCursor`.
void SetEnterCursor(bool enabled, bool follow_text, bool simple);
bool CreateWaitingSprite();
void DestroyWaitingSprite();
void ShowWaitingSprite(bool show);
// Where the indicator stands now: the indicator point, or after the text when it follows it.
POINT WaitingIndicatorPoint(bool skipping);
// Every scenario draw: the triangle while the indicator is shown (at `milliseconds` of the
// system clock, for its bounce).
void PlaceWaitingSprite(bool skipping, double milliseconds);
// Mode animations belong to the sprite: without one there is nothing to show.
void UpdateModeIndicator();

// Whether the player asks for skipping in this frame (Ctrl, the skip key, pad button 2, or the
// skip mode), unless input is locked or skipping is off; a latched Ctrl counts only once up.
bool SkipRequested();

// The indicator's parts of the message window.
void install_waiting_indicator();

} // namespace orvane::adv
