#include "device/d3d/result_text.h"

#include <cstdio>

namespace orvane::d3d {

std::string result_text(HRESULT result)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(result));
    return text;
}

} // namespace orvane::d3d
