#pragma once
// The battle log's texts: trimmed of white space by whole characters of code page 932.
#include <string_view>

namespace orvane::Interface {

// Without leading and trailing white space: single-byte space, tab, line feed, vertical tab,
// form feed and carriage return, and the full-width space (0x81 0x40). The text is read from the
// front by whole characters, so a trail byte is never taken for the start of a space; a lead
// byte cut off at the end is a character of its own and kept.
std::string_view trim_log_text(std::string_view text);

} // namespace orvane::Interface
