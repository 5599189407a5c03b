#pragma once
// The last dialog picture the window layer kept, as an image for the goldens.
#include "images/image_source.h"
#include "platform/win/dialog.h"

#include <stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace orvane::test {

inline tools::rgba_image_t last_dialog_image()
{
    int width = 0, height = 0;
    const auto picture = platform::win::last_dialog_picture(width, height);
    tools::rgba_image_t image{width, height, {}};
    for (const std::uint32_t pixel : picture)
        image.pixels.insert(image.pixels.end(), {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel), 0xFF});
    return image;
}

// ORVANE_KEEP_PICTURE=<file.png> keeps the picture to look at.
inline void keep_picture_if_asked(const tools::rgba_image_t& picture)
{
    const char* keep = std::getenv("ORVANE_KEEP_PICTURE");
    if (!keep)
        return;
    std::vector<std::uint8_t> rgb;
    for (std::size_t at = 0; at < picture.pixels.size(); at += 4)
        rgb.insert(rgb.end(), picture.pixels.begin() + std::ptrdiff_t(at), picture.pixels.begin() + std::ptrdiff_t(at) + 3);
    stbi_write_png(keep, picture.width, picture.height, 3, rgb.data(), picture.width * 3);
}

} // namespace orvane::test
