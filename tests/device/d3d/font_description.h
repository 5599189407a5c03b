#pragma once
#include "platform/gdiplus/logfont.h"

#include <string>

namespace orvane::test {

// A font description of a face named in UTF-8 (stored in code page 932, as the program does).
LOGFONTA font_description(const std::string& face_utf8, int height, std::uint8_t quality = ANTIALIASED_QUALITY);

} // namespace orvane::test
