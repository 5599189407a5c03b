#pragma once
// Images of the image folder as shared textures of the texture cache.
#include "device/d3d/resources/d3d_texture.h"
#include "ui/menu2/screen_draw.h"

#include <memory>
#include <string_view>

namespace orvane::menu2 {

// Image `name` of data category 18, as ".png" and then as ".jpg", loaded under the Direct3D
// lock; empty when neither loads.
std::shared_ptr<D3DTexture> load_image_texture(std::string_view name);

// A rectangle of the image's own pixels in texture coordinates (the image may be reduced and
// lie in a larger texture).
frect_t image_uv(const D3DTexture& texture, const frect_t& pixels);

} // namespace orvane::menu2
