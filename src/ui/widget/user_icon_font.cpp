#include "ui/widget/user_icon_font.h"

#include "ui/widget/image_rows.h"
#include "ui/widget/image_source.h"

namespace orvane::widget {
namespace {

constexpr int default_icon_size = 16;

} // namespace

std::shared_ptr<D3DFont_UserIcon> make_user_icon_font(std::uint32_t id)
{
    const imageinf_t* row = image_table().find(id);
    if (!row)
        return {};
    image_source_t sheet = find_image(id);
    if (!sheet)
        return {};
    const int size = row->icon_size() > 0 ? row->icon_size() : default_icon_size;
    const int columns = static_cast<int>(sheet.texture->image_width) / size;
    const int rows = static_cast<int>(sheet.texture->image_height) / size;
    if (columns <= 0 || rows <= 0)
        return {};
    // The sheet keeps a count of the device texture of its own.
    IDirect3DTexture9* device_texture = sheet.texture->plain_texture();
    device_texture->AddRef();
    auto texture = std::make_shared<d3d::font_texture_t>(device_texture, sheet.texture->image_width,
                                                         sheet.texture->image_height);
    return std::make_shared<D3DFont_UserIcon>(std::move(texture), columns, rows, size);
}

} // namespace orvane::widget
