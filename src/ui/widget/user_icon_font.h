#pragma once
// Icon sheets for texts, from rows of the image table.
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/resources/d3d_texture.h"

#include <cstdint>
#include <memory>

namespace orvane::widget {

// An icon sheet of square cells of the size over the texture's image; empty when none fits.
std::shared_ptr<D3DFont_UserIcon> icon_sheet(const D3DTexture& texture, int icon_size);

// The icon sheet of image `id`: its texture cut into cells of the row's icon size (16 when the
// row gives none). Empty when the row or its image is missing.
std::shared_ptr<D3DFont_UserIcon> make_user_icon_font(std::uint32_t id);

} // namespace orvane::widget
