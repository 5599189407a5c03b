#include "font_description.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <cstring>

namespace orvane::test {

LOGFONTA font_description(const std::string& face_utf8, int height, std::uint8_t quality)
{
    LOGFONTA font;
    font.lfHeight = height;
    font.lfWidth = std::max(std::abs(height) / 2, 1);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    font.lfQuality = quality;
    const std::string name = platform::text::utf8_to_cp932(face_utf8);
    std::memcpy(font.lfFaceName, name.data(), std::min(name.size(), sizeof font.lfFaceName - 1));
    return font;
}

} // namespace orvane::test
