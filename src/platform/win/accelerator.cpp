#include "platform/win/accelerator.h"

#include "platform/win/window.h"

#include <SDL2/SDL.h>

namespace {

BYTE held_modifiers()
{
    const SDL_Keymod held = SDL_GetModState();
    return static_cast<BYTE>(((held & KMOD_SHIFT) ? FSHIFT : 0) | ((held & KMOD_CTRL) ? FCONTROL : 0) |
                             ((held & KMOD_ALT) ? FALT : 0));
}

} // namespace

int TranslateAccelerator(HWND window, HACCEL table, const MSG* message)
{
    if (!table || !message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return 0;
    // Alt is known from the message itself; the other modifiers from the keyboard state.
    BYTE modifiers = static_cast<BYTE>(held_modifiers() & ~FALT);
    if (message->message == WM_SYSKEYDOWN)
        modifiers |= FALT;
    for (const ACCEL& entry : *table) {
        if (entry.key != message->wParam || (entry.fVirt & (FSHIFT | FCONTROL | FALT)) != modifiers)
            continue;
        SendMessage(window, WM_COMMAND, (WPARAM{1} << 16) | entry.cmd, 0);
        return 1;
    }
    return 0;
}
