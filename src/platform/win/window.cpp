#include "platform/win/window.h"

#include "platform/sys/debug_output.h"
#include "platform/sys/timer_table.h"
#include "platform/win/end_signals.h"
#include "platform/win/menu.h"
#include "platform/win/replay.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>

namespace orvane::platform::win {

namespace {

struct window_state_t {
    SDL_Window* sdl = nullptr;
    WNDPROC procedure = nullptr;
    bool destroyed = false;
    std::deque<MSG> queue;
    event_filter_t filter;
};

window_state_t& state()
{
    static window_state_t window;
    return window;
}

HWND handle_of(SDL_Window* window) { return reinterpret_cast<HWND>(window); }

bool start_video()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    sys::debug_output(std::string("win: no display, drawing off screen: ") + SDL_GetError() + "\n");
    use_headless_video();
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

WPARAM virtual_key(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<WPARAM>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<WPARAM>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + static_cast<WPARAM>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_DELETE: return VK_DELETE;
    default: return 0;
    }
}

// Decodes one UTF-8 sequence; the text comes from SDL, which sends whole characters.
char32_t next_code_point(const unsigned char*& text)
{
    const unsigned char lead = *text++;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0 && (*text & 0xC0) == 0x80; --extra)
        code = (code << 6) | (*text++ & 0x3F);
    return code;
}

void post(UINT message, WPARAM wparam = 0, LPARAM lparam = 0)
{
    state().queue.push_back(MSG{handle_of(state().sdl), message, wparam, lparam});
}

void translate_window_event(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // A button held as the focus arrives is the click that activated the window.
        post(WM_ACTIVATE, SDL_GetGlobalMouseState(nullptr, nullptr) != 0 ? WA_CLICKACTIVE : WA_ACTIVE);
        post(WM_ACTIVATEAPP, 1);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        post(WM_ACTIVATE, WA_INACTIVE);
        post(WM_ACTIVATEAPP, 0);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        post(WM_SIZE, SIZE_RESTORED, MAKELPARAM(event.data1, event.data2));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        post(WM_SIZE, SIZE_MINIMIZED);
        break;
    case SDL_WINDOWEVENT_RESTORED: {
        int width = 0, height = 0;
        SDL_GetWindowSize(state().sdl, &width, &height);
        post(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
        break;
    }
    case SDL_WINDOWEVENT_EXPOSED:
        post(WM_PAINT);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        post(WM_CLOSE);
        break;
    default:
        break;
    }
}

void translate_mouse_button(const SDL_MouseButtonEvent& event)
{
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    UINT message = 0;
    switch (event.button) {
    case SDL_BUTTON_LEFT: message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
    case SDL_BUTTON_RIGHT: message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
    case SDL_BUTTON_MIDDLE: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
    default: return;
    }
    post(message, 0, MAKELPARAM(event.x, event.y));
}

void translate(const SDL_Event& event)
{
    if (state().filter && state().filter(event))
        return;
    switch (event.type) {
    case SDL_QUIT:
        post(WM_CLOSE);
        break;
    case SDL_WINDOWEVENT:
        translate_window_event(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const WPARAM key = virtual_key(event.key.keysym.sym);
        if (key == 0)
            break;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        const bool down = event.type == SDL_KEYDOWN;
        post(alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP), key,
             event.key.repeat ? (1 | (1 << 30)) : 1);
        break;
    }
    case SDL_TEXTINPUT: {
        const auto* text = reinterpret_cast<const unsigned char*>(event.text.text);
        while (*text != 0) {
            const char32_t code = next_code_point(text);
            if (code < 0x10000)
                post(WM_CHAR, code);
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        const Uint32 held = event.motion.state;
        const WPARAM buttons = ((held & SDL_BUTTON_LMASK) ? MK_LBUTTON : 0) | ((held & SDL_BUTTON_RMASK) ? MK_RBUTTON : 0) |
                               ((held & SDL_BUTTON_MMASK) ? MK_MBUTTON : 0);
        post(WM_MOUSEMOVE, buttons, MAKELPARAM(event.motion.x, event.motion.y));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        translate_mouse_button(event.button);
        break;
    case SDL_MOUSEWHEEL: {
        const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        if (notches != 0)
            post(WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), MAKELPARAM(x, y));
        break;
    }
    default:
        break;
    }
}

void pump_events()
{
    SDL_Event event;
    while (SDL_WasInit(SDL_INIT_VIDEO) && SDL_PollEvent(&event))
        translate(event);
    if (take_end_request())
        post(WM_ENDSESSION, TRUE);
}

bool matches(const MSG& message, UINT first, UINT last)
{
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

} // namespace

void use_headless_video()
{
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && *driver)
        return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
}

bool headless_display()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
}

event_filter_t set_event_filter(event_filter_t filter)
{
    return std::exchange(state().filter, std::move(filter));
}

HWND early_window()
{
    auto& window = state();
    if (window.sdl)
        return handle_of(window.sdl);
    if (!start_video()) {
        sys::debug_output(std::string("win: no video: ") + SDL_GetError() + "\n");
        return nullptr;
    }
    constexpr Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    window.sdl = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                  flags | SDL_WINDOW_OPENGL);
    if (!window.sdl) // a driver without OpenGL still gives a window for the message loop
        window.sdl = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, flags);
    if (!window.sdl)
        sys::debug_output(std::string("win: no window: ") + SDL_GetError() + "\n");
    return handle_of(window.sdl);
}

HWND create_main_window(const char* title, int client_width, int client_height, WNDPROC procedure)
{
    HWND handle = early_window();
    if (!handle)
        return nullptr;
    auto& window = state();
    SDL_SetWindowTitle(window.sdl, title);
    SDL_SetWindowSize(window.sdl, client_width, client_height);
    window.procedure = procedure;
    window.destroyed = false;
    SendMessage(handle, WM_CREATE, 0, 0);
    ShowWindow(handle, SW_SHOW);
    return handle;
}

void set_window_title(HWND window, const std::string& utf8)
{
    if (auto* sdl = reinterpret_cast<SDL_Window*>(window))
        SDL_SetWindowTitle(sdl, utf8.c_str());
}

std::string window_title(HWND window)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    return sdl ? SDL_GetWindowTitle(sdl) : std::string();
}

bool set_screen_mode(HWND window, screen_mode_t mode)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    if (!sdl)
        return false;
    const Uint32 flags = mode == screen_mode_t::full_screen ? SDL_WINDOW_FULLSCREEN
                         : mode == screen_mode_t::desktop   ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                                            : 0;
    if (SDL_SetWindowFullscreen(sdl, flags) != 0) {
        sys::debug_output(std::string("win: screen mode not changed: ") + SDL_GetError() + "\n");
        return false;
    }
    return true;
}

screen_mode_t screen_mode(HWND window)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    const Uint32 flags = sdl ? SDL_GetWindowFlags(sdl) : 0;
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP)
        return screen_mode_t::desktop;
    return (flags & SDL_WINDOW_FULLSCREEN) ? screen_mode_t::full_screen : screen_mode_t::windowed;
}

bool set_client_size(HWND window, int width, int height)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    if (!sdl || width <= 0 || height <= 0)
        return false;
    SDL_SetWindowSize(sdl, width, height);
    return true;
}

bool move_window(HWND window, int left, int top)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    if (!sdl)
        return false;
    int frame_top = 0, frame_left = 0;
    SDL_GetWindowBordersSize(sdl, &frame_top, &frame_left, nullptr, nullptr);
    SDL_SetWindowPosition(sdl, left + frame_left, top + frame_top);
    return true;
}

} // namespace orvane::platform::win

using orvane::platform::win::handle_of;
using orvane::platform::win::state;

BOOL GetWindowRect(HWND window, RECT* rectangle)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    if (!sdl || !rectangle)
        return FALSE;
    int x = 0, y = 0, width = 0, height = 0;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    SDL_GetWindowSize(sdl, &width, &height);
    SDL_GetWindowBordersSize(sdl, &top, &left, &bottom, &right); // zero where nobody tells
    *rectangle = RECT{x - left, y - top, x + width + right, y + height + bottom};
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rectangle)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    if (!sdl || !rectangle)
        return FALSE;
    int width = 0, height = 0;
    SDL_GetWindowSize(sdl, &width, &height);
    *rectangle = RECT{0, 0, width, height};
    return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    WNDPROC procedure = state().procedure;
    if (!procedure || state().destroyed)
        return 0;
    return procedure(window, message, wparam, lparam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    state().queue.push_back(MSG{window, message, wparam, lparam});
    return TRUE;
}

void PostQuitMessage(int exit_code) { PostMessage(nullptr, WM_QUIT, static_cast<WPARAM>(exit_code), 0); }

BOOL PeekMessage(MSG* message, HWND, UINT first, UINT last, UINT remove)
{
    orvane::platform::win::pump_events();
    auto& queue = state().queue;
    for (auto entry = queue.begin(); entry != queue.end(); ++entry) {
        if (!orvane::platform::win::matches(*entry, first, last))
            continue;
        *message = *entry;
        if (remove == PM_REMOVE)
            queue.erase(entry);
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessage(MSG* message, HWND window, UINT first, UINT last)
{
    using namespace orvane::platform;
    auto& timers = sys::main_thread_timers();
    while (!PeekMessage(message, window, first, last, PM_REMOVE)) {
        if (!SDL_WasInit(SDL_INIT_VIDEO))
            return -1; // nothing could ever arrive
        // A blocked loop still runs its timers, as WM_TIMER arrives through GetMessage.
        timers.fire_due(sys::timer_clock_ms());
        const std::int64_t wait = timers.wait_before_next(sys::timer_clock_ms()).value_or(50);
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::clamp<std::int64_t>(wait, 1, 50))))
            win::translate(event);
    }
    return message->message == WM_QUIT ? FALSE : TRUE;
}

LRESULT DispatchMessage(const MSG* message)
{
    return SendMessage(message->hwnd, message->message, message->wParam, message->lParam);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_CLOSE)
        DestroyWindow(window);
    else if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && wparam == VK_F10)
        orvane::platform::win::open_menu_bar(window);
    return 0;
}

BOOL DestroyWindow(HWND window)
{
    if (state().destroyed)
        return FALSE;
    ShowWindow(window, SW_HIDE);
    SendMessage(window, WM_DESTROY, 0, 0);
    state().destroyed = true;
    return TRUE;
}

BOOL ShowWindow(HWND window, int command)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    if (!sdl)
        return FALSE;
    const BOOL was_visible = IsWindowVisible(window);
    if (command == SW_HIDE)
        SDL_HideWindow(sdl);
    else if (command == SW_SHOWMINIMIZED || command == SW_MINIMIZE)
        SDL_MinimizeWindow(sdl);
    else {
        SDL_ShowWindow(sdl);
        if (command == SW_SHOW && IsIconic(window))
            SDL_RestoreWindow(sdl);
    }
    return was_visible;
}

BOOL IsWindowVisible(HWND window)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    return sdl && (SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN) != 0;
}

BOOL IsIconic(HWND window)
{
    auto* sdl = reinterpret_cast<SDL_Window*>(window);
    return sdl && (SDL_GetWindowFlags(sdl) & SDL_WINDOW_MINIMIZED) != 0;
}

HWND GetForegroundWindow()
{
    SDL_Window* sdl = state().sdl;
    // A recorded run stands for a player at the window, which has the focus as on a desktop, also
    // where nothing hands it out (the offscreen driver has no window manager).
    const bool focused = sdl && ((SDL_GetWindowFlags(sdl) & SDL_WINDOW_INPUT_FOCUS) || orvane::platform::win::environment_replay() != nullptr);
    return focused ? handle_of(sdl) : nullptr;
}

short GetKeyState(int virtual_key)
{
    const SDL_Keymod held = SDL_GetModState();
    const bool down = (virtual_key == static_cast<int>(VK_SHIFT) && (held & KMOD_SHIFT)) ||
                      (virtual_key == static_cast<int>(VK_CONTROL) && (held & KMOD_CTRL)) ||
                      (virtual_key == static_cast<int>(VK_MENU) && (held & KMOD_ALT));
    return down ? static_cast<short>(0x8000) : 0;
}
