#pragma once
#include <string>

namespace orvane {

// Wide text without leading and trailing white space; `length` -1 for a NUL-terminated text.
std::u16string trim_wide(const char16_t* text, int length = -1);

// Wide text with every CR LF, lone CR and lone LF written as CR LF.
std::u16string normalize_line_breaks(const char16_t* text, int length = -1);

} // namespace orvane
