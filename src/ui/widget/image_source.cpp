#include "ui/widget/image_source.h"

#include "ui/widget/image_rows.h"

#include <string>

namespace orvane::widget {

menu2::frect_t image_source_t::uv(const menu2::frect_t& part) const
{
    const float l = source.left + part.left * source.width(), r = source.left + part.right * source.width();
    const float t = source.top + part.top * source.height(), b = source.top + part.bottom * source.height();
    return menu2::image_uv(*texture, {l, t, r, b});
}

image_source_t whole_image(std::shared_ptr<D3DTexture> texture)
{
    image_source_t image{std::move(texture), {}};
    if (image.texture)
        image.source = {0, 0, static_cast<float>(image.texture->image_width),
                        static_cast<float>(image.texture->image_height)};
    return image;
}

image_source_t find_image(std::uint32_t id)
{
    const imageinf_t* row = image_table().find(id & ~item_image_flag);
    if (!row)
        return {};
    image_source_t image = whole_image(menu2::load_image_texture(row->texture_name()));
    if (image && row->source(2) > row->source(0) && row->source(3) > row->source(1))
        image.source = {static_cast<float>(row->source(0)), static_cast<float>(row->source(1)),
                        static_cast<float>(row->source(2)), static_cast<float>(row->source(3))};
    return image;
}

} // namespace orvane::widget
