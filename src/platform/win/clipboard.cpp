#include "platform/win/clipboard.h"

#include "platform/text/cp932.h"
#include "platform/win/window.h"

#include <SDL2/SDL.h>

namespace orvane::platform::win {

bool set_clipboard_text(std::string_view cp932)
{
    if (!early_window()) // the clipboard belongs to the video subsystem
        return false;
    return SDL_SetClipboardText(text::cp932_to_utf8(cp932).c_str()) == 0;
}

std::optional<std::string> clipboard_text()
{
    if (!early_window() || !SDL_HasClipboardText())
        return std::nullopt;
    char* utf8 = SDL_GetClipboardText();
    if (!utf8)
        return std::nullopt;
    std::string cp932 = text::utf8_to_cp932(utf8);
    SDL_free(utf8);
    return cp932;
}

} // namespace orvane::platform::win
