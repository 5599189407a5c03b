#include "device/d3d/resources/file_name_part.h"

#include "platform/text/cp932.h"

namespace orvane::d3d {

std::string_view file_name_part(std::string_view path)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (platform::text::is_lead_byte(byte) && i + 1 < path.size())
            ++i;
        else if (byte == '\\' || byte == '/')
            start = i + 1;
    }
    return path.substr(start);
}

} // namespace orvane::d3d
