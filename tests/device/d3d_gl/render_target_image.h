#pragma once
// The device's render target as an opaque RGBA picture, as the golden pictures' check takes it.
#include "images/image_source.h"
#include "platform/d3d9_gl/gl_device.h"

#include <cstdint>

namespace orvane::test {

inline tools::rgba_image_t render_target_image(IDirect3DDevice9* device)
{
    const target_pixels pixels = read_render_target(device);
    tools::rgba_image_t image{int(pixels.width), int(pixels.height), {}};
    for (const D3DCOLOR value : pixels.values)
        image.pixels.insert(image.pixels.end(),
                            {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value), 0xFF});
    return image;
}

} // namespace orvane::test
