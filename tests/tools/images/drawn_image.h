#pragma once
#include "images/image_source.h"

#include <string>

namespace orvane::test {

// An image of the given size drawn from the shape lines of an image source.
inline tools::rgba_image_t draw(const std::string& shapes, int width = 8, int height = 8)
{
    return tools::image_from_text("size " + std::to_string(width) + " " + std::to_string(height) + "\n" + shapes,
                                  "test.image");
}

} // namespace orvane::test
