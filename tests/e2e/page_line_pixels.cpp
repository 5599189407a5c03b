#include "e2e/page_line_pixels.h"

#include <cstdint>

namespace orvane::e2e {

int first_line_pixels(const tools::rgba_image_t& shot)
{
    int count = 0;
    for (int y = 592; y < 632; ++y)
        for (int x = 255; x < 490; ++x)
            if (const std::uint32_t rgba = shot.pixel(x, y);
                (rgba >> 24) > 0xE0 && ((rgba >> 16) & 0xFF) > 0xE0 && ((rgba >> 8) & 0xFF) > 0xE0)
                ++count;
    return count;
}

} // namespace orvane::e2e
