#include "ui/widget/user_icon_font.h"

#include "ui/widget/image_rows.h"
#include "ui/widget/image_source.h"

namespace orvane::widget {
namespace {

constexpr int default_icon_size = 16;

} // namespace

std::shared_ptr<D3DFont_UserIcon> icon_sheet(const D3DTexture& texture, int icon_size)
{
    IDirect3DTexture9* device_texture = texture.plain_texture();
    const int columns = static_cast<int>(texture.image_width) / icon_size;
    const int rows = static_cast<int>(texture.image_height) / icon_size;
    if (!device_texture || columns <= 0 || rows <= 0)
        return {};
    // The sheet keeps a count of the device texture of its own.
    device_texture->AddRef();
    auto sheet = std::make_shared<d3d::font_texture_t>(device_texture, texture.image_width, texture.image_height);
    return std::make_shared<D3DFont_UserIcon>(std::move(sheet), columns, rows, icon_size);
}

std::shared_ptr<D3DFont_UserIcon> make_user_icon_font(std::uint32_t id)
{
    const imageinf_t* row = image_table().find(id);
    if (!row)
        return {};
    image_source_t sheet = find_image(id);
    if (!sheet)
        return {};
    return icon_sheet(*sheet.texture, row->icon_size() > 0 ? row->icon_size() : default_icon_size);
}

} // namespace orvane::widget
