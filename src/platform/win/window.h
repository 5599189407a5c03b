#pragma once
// The program's one top-level window on SDL, and its message queue. Events of the window become
// message records with the numbers the program uses; posted messages wait in the same queue.
#include "platform/win/messages.h"

#include <functional>
#include <string>

union SDL_Event;

namespace orvane::platform::win {

// Without a display: the "offscreen" driver, or "dummy" when that cannot start. Call before the
// first window.
void use_headless_video();

// The window exists from the first call on, hidden, so that boxes shown before the main window
// have one; later calls give the same window. None when no video driver starts.
HWND early_window();

// True on the "offscreen" and "dummy" drivers, where nobody can see or answer the window.
bool headless_display();

// Sees every window-system event before it becomes a message; true consumes it. The modal
// dialogs install one for their nested loop. Answers the filter it replaces.
using event_filter_t = std::function<bool(const SDL_Event&)>;
event_filter_t set_event_filter(event_filter_t filter);

// Gives the early window its title, size and procedure, sends WM_CREATE and shows it.
HWND create_main_window(const char* title, int client_width, int client_height, WNDPROC procedure);

// How the window covers the screen: a framed window, exclusive full screen at the client size,
// or a borderless window over the whole display (the desktop full screen).
enum class screen_mode_t { windowed, full_screen, desktop };
bool set_screen_mode(HWND window, screen_mode_t mode);
screen_mode_t screen_mode(HWND window);

// The title shown on the window's frame (UTF-8).
void set_window_title(HWND window, const std::string& utf8);
std::string window_title(HWND window);

// Gives the window a client area of that size.
bool set_client_size(HWND window, int width, int height);

// Moves the window's outer top-left corner to a screen position.
bool move_window(HWND window, int left, int top);

} // namespace orvane::platform::win

// The outer rectangle in screen coordinates: the frame the window manager reports is included.
BOOL GetWindowRect(HWND window, RECT* rectangle);
// The client area at (0, 0).
BOOL GetClientRect(HWND window, RECT* rectangle);

// Windows-shaped calls of the message loop.
LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);
inline constexpr UINT PM_NOREMOVE = 0;
inline constexpr UINT PM_REMOVE = 1;
BOOL PeekMessage(MSG* message, HWND window, UINT first, UINT last, UINT remove);
// Waits for the next message; 0 for WM_QUIT.
BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last);
LRESULT DispatchMessage(const MSG* message);
// WM_CLOSE destroys the window, F10 opens the menu bar; everything else is answered with 0.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// Sends WM_DESTROY and hides the window; the SDL window itself lives on for the device.
BOOL DestroyWindow(HWND window);
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL IsIconic(HWND window);
// Negative while the key is held; Shift, Ctrl and Alt only.
short GetKeyState(int virtual_key);
// The window when it has the keyboard focus, else none.
HWND GetForegroundWindow();
