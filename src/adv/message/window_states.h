#pragma once
// Showing and hiding the message windows, with a 0.2 s fade when `AdvEffectEnable` is on, and
// the update callback that carries the fade and the window colour to each window's planes.
#include "device/d3d/draw/screen_vertex.h"

#include <array>

class D3DPlane;

namespace orvane::adv {

inline constexpr double window_fade_seconds = 0.2;

enum window_plane_kind : int {
    plane_text_shadow = 0,
    plane_text_mask = 1,
    plane_text_word = 2,
    plane_back_strip = 3, // the coloured strip behind a window without its picture
    plane_back_picture = 5,
};

// The update callback's user value for a plane of a window.
DWORD window_plane_user(int window, window_plane_kind kind);
int WindowPlaneUpdate(D3DPlane* plane, double elapsed, DWORD user);

// When a page is left: single layout hides both windows; the dual layout pauses the shown ones
// (and hides the rest when the current window is shown). With `immediate` the planes follow at
// once and no fade runs.
void EndPageWindows(bool immediate);
// Shows the current window (in the dual layout the paused ones again; otherwise paused windows
// are hidden), fading.
void ShowCurrentWindow();
// The same without a fade, the planes updated at once.
void ShowCurrentWindowImmediate();
// Runs every window plane's update callback (text planes first, then the back plane).
void UpdateWindowPlanes();
// Gives every back plane the window colour at the fade's visibility.
void ApplyWindowColor();

// f: the fade's share still to run (0 when none runs), turned round when the current window
// is not shown; X = trunc(255 f).
double window_fade_factor();
int window_fade_level();
// The window colour with its alpha scaled by the visibility (255 - X) / 255.
D3DCOLOR faded_window_color();

// The six vertices of the back strip: faded in over 32 pixels above `top`, solid down to
// `bottom`, across the screen.
std::array<TVertex, 6> back_strip_vertices(float left, float right, float top, float bottom, D3DCOLOR colour);
// The bottom of a window's back: the screen's bottom for the main window, about ten lines
// below the screen's top for the upper one.
int window_back_bottom(int window);

} // namespace orvane::adv
