#pragma once
#include <string>

namespace orvane::platform::fs {

// Hands a web address or a file to the desktop's handler for it (xdg-open), as the shell's
// "open" did. The target is one argument of the program, never read by a shell. True when the
// handler was started; it runs on after the call. An empty target, or one that begins with "-",
// is refused.
bool open_with_desktop(const std::string& target);

} // namespace orvane::platform::fs
