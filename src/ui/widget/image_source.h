#pragma once
// An image of the image table: the texture it lies in and where.
#include "ui/menu2/image_texture.h"
#include "ui/menu2/screen_draw.h"

#include <cstdint>
#include <memory>

namespace orvane::widget {

struct image_source_t {
    std::shared_ptr<D3DTexture> texture;
    menu2::frect_t source{}; // the image's own pixels

    explicit operator bool() const { return texture && texture->plain_texture(); }
    // The source in texture coordinates, shrunk to the fractions of its width and height given.
    menu2::frect_t uv(const menu2::frect_t& part = {0, 0, 1, 1}) const;
};

// A flag the game sets on an item's image id; the image table's rows are found without it.
inline constexpr std::uint32_t item_image_flag = 0x200000;

// The image of row `id` of "btImage" (`item_image_flag` ignored); empty when the row or its
// texture is missing. A row with an empty source rectangle stands for the whole image.
image_source_t find_image(std::uint32_t id);
// The whole image.
image_source_t whole_image(std::shared_ptr<D3DTexture> texture);

} // namespace orvane::widget
