#pragma once
// The captured back buffer as an image for the goldens, opaque.
#include "images/image_source.h"
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <vector>

namespace orvane::test {

inline tools::rgba_image_t screenshot_of(const std::vector<D3DCOLOR>& frame, int width, int height)
{
    tools::rgba_image_t image{width, height, {}};
    image.pixels.reserve(std::size_t(width) * std::size_t(height) * 4);
    for (const D3DCOLOR c : frame)
        image.pixels.insert(image.pixels.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), 0xFF});
    return image;
}

} // namespace orvane::test
