#pragma once
// The message window's button bar at work: when each button may act, the pictures that follow
// that, hovering, the actions with their sounds, the pointer led along and off the bar by keys
// and the pad, clicks, and the bar sliding away while the pointer is far from it.
#include "adv/scenario/scenario_input.h"
#include "platform/sys/win_types.h"

namespace orvane::adv {

// The action without a button: the skip to the next choice.
inline constexpr int action_skip_to_choice = 9;
// A button index meaning none.
inline constexpr int no_button = 8;
// The bar takes hovers, Return and Escape only while it is shown this far.
inline constexpr double bar_shown_enough = 0.9;
// How far the pointer is led off a button, in pixels at the screen scale.
inline constexpr int away_from_button = 24;

struct button_bar_t {
    int pressed = no_button;
    POINT lastPointer{0, 0};
    bool pointerSeen = false;
    KEY_REPEAT repeat;
};
button_bar_t& button_bar();

// The current window is fully shown with text on its page, not fading, and the backlog is
// closed.
bool ButtonBarUsable();
// Whether the button's action (or action 9) may run now.
bool ButtonActionAvailable(int action);

// The first button (with a sprite) whose availability changed takes its new picture; one
// change per call.
void RefreshButtonStates();
// The last button under a pointer moved by the mouse (`no_button` for none) while the bar is
// usable and mostly shown; the others lose their hover, and the active modes latch theirs.
int HoverButtons(bool mouseMoved, bool ignoreAvailability);
void RefreshHover();

// Runs a button's action (or 9) with its sound; a refusal plays the buzzer and answers false.
bool RunButtonAction(int action, bool on);
// The main window's backlog command and the message box's: while the scenario waits in the
// script with records to show, opens the backlog view at its end, or closes it when open;
// false (silently) otherwise.
bool OpenBacklogFromScript();

// A button with a sprite that is shown; the first shown button whose rectangle holds the
// point, else `no_button`.
bool ButtonShown(int button);
int ButtonUnder(POINT point);

// The point 24 pixels (at the screen scale) off the button under `point`, away from the bar;
// false when no button is there.
bool PointerAwayFromBar(POINT point, POINT& target);
// Leads the pointer off the bar when it rests on a button; true when it moved it.
bool MovePointerOffBar();

// Slides the bar out while the pointer is outside the zone around it, and in again.
void UpdateButtonBarAutoHide(POINT pointer, double dt);
// The bar's keys, pad and mouse while a page waits for the player; `handled` when it took
// the frame's input.
void ButtonBarInput(POINT pointer, double dt, bool& handled);

// The message window refreshes the buttons through its hooks.
void install_button_bar();

} // namespace orvane::adv
