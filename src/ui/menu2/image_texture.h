#pragma once
// Images of the image folder as textures. The texture type is the fonts' texture holder until the
// program's texture wrapper takes over; loading goes through the loader the device layer installs.
#include "device/d3d/font_texture.h"

#include <memory>
#include <string_view>

namespace orvane::menu2 {

using image_texture_t = d3d::font_texture_t;

// Image `name` of data category 18, as ".png" and then as ".jpg"; empty when neither loads.
std::shared_ptr<image_texture_t> load_image_texture(std::string_view name);

} // namespace orvane::menu2
