#pragma once
#include <string_view>

namespace orvane::platform::sys {

// Writes every byte, going on after short and interrupted writes. False when the descriptor
// refuses, with errno set (EIO for a write that took nothing).
bool write_all(int fd, std::string_view bytes);

} // namespace orvane::platform::sys
