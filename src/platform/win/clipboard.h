#pragma once
// The desktop clipboard's text (CF_TEXT): code page 932 in the program, UTF-8 on the desktop.
#include <optional>
#include <string>
#include <string_view>

namespace orvane::platform::win {

// Replaces the clipboard's contents with the text; false when there is no video or the desktop
// refuses it.
bool set_clipboard_text(std::string_view cp932);
// None when the clipboard holds no text.
std::optional<std::string> clipboard_text();

} // namespace orvane::platform::win
