#pragma once
// The message window's frame: a sprite whose current frame carries the layout points of a
// window slot (the font size gives them while there is no sprite), and the main window's bar of
// eight buttons, copies of that sprite playing one label per button and state, which slide in
// and out with the bar.
#include "core/sprite_port.h"

#include <array>
#include <climits>
#include <optional>

namespace orvane::adv {

inline constexpr int frame_button_count = 8;
enum frame_button_id : int { button_skip, button_auto, button_log, button_menu, button_save, button_quick_save,
                             button_load, button_quick_load };
// "SKIP", "AUTO", ... by index.
const char* frame_button_name(int button);

enum frame_button_state : int { button_normal = 0, button_over = 1, button_down = 2, button_latched = 3 };

// A rectangle not measured yet.
inline constexpr RECT unmeasured_rect{INT_MAX, 0, 0, 0};

// Left and top edges inside, right and bottom outside.
inline bool rect_holds(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

struct frame_button_t {
    core::sprite_ptr sprite;
    int enabled = 0;
    int state = button_normal;
    RECT rect = unmeasured_rect; // the hit rectangle, once measured
};

struct frame_globals_t {
    int textTopLine = 0; // main window: one line above the text origin
    int choiceBase = 0;  // main window: where the choice menu stands
    int slideDirection = 0; // 0 until the bar was measured
    double slideProgress = 1.0; // the bar's show level, 0 hidden to 1 shown
    std::array<frame_button_t, frame_button_count> buttons;
    RECT buttonsRect = unmeasured_rect;
    RECT hotZone = unmeasured_rect; // where the pointer keeps an auto-hiding bar shown
    std::optional<bool> defaultFrameFound; // the sprite file "message", looked at once
};
frame_globals_t& frame_globals();

// Makes the current slot's frame and layout when it has none (the main window's first, and for
// the main window the eight buttons); true when the slot has a frame sprite. Without one the
// default layout from the font size stands and the answer is false.
bool CreateMessageFrame();

// Both windows' frame sprites and the buttons.
void ReleaseMessageFrames();

// Plays the button's "%s_%s" label of its name and state ("DISABLE" while disabled); a sprite
// without that label keeps its animation, or starts its first one when asked.
void SetFrameButtonLabel(int button, bool first_when_missing = false);
// False for an unknown button or state, or the state it has; a hover plays "se004" unless the
// button is disabled, skipping runs, or it is "AUTO" in auto mode.
bool SetFrameButtonState(int state, int button);
// The button's screen rectangle, measured once; false for an unknown button or an empty
// rectangle, which zeroes `out` and the cached one unless `keep` is set.
bool GetFrameButtonRect(RECT& out, int button, bool keep);
// The union of the button rectangles, measured once.
RECT GetFrameButtonsRect();
// 1 slides up, 2 down, -2 left, -1 right; 0 while no button has a rectangle.
int GetFrameSlideDirection();
// Every button sprite at the place of the current slide progress.
void PlaceFrameButtons();

// Scales a sprite of the scenario to the screen: point filtering at scale 1, else linear.
void FitSpriteToScreen(core::sprite_t& sprite);

// Whether the sprite folder holds the file; asked once, the answer kept in `found`.
bool SpriteFileExists(std::optional<bool>& found, const char* name);

// Lets the message window make, draw and release its frame and the buttons.
void install_message_frame();

} // namespace orvane::adv
