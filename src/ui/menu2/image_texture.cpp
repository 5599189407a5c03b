#include "ui/menu2/image_texture.h"

#include "device/d3d/app/d3d_lock.h"
#include "foundation/files/path_table.h"

#include <string>

namespace orvane::menu2 {
namespace {

constexpr int image_category = 18;

} // namespace

std::shared_ptr<D3DTexture> load_image_texture(std::string_view name)
{
    if (name.empty())
        return {};
    critical_section_guard_t lock(&d3d::d3d_lock());
    for (const char* extension : {".png", ".jpg"}) {
        const std::string file = std::string(name) + extension;
        const char* path = resolve_resource_path(data_path_table, image_category, file.c_str());
        D3DTexture* texture = nullptr;
        if (path && SUCCEEDED(D3D_LoadTexture(path, &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)) &&
            texture->plain_texture())
            return d3d::share_texture(texture);
        if (texture)
            texture->Release();
    }
    return {};
}

frect_t image_uv(const D3DTexture& texture, const frect_t& pixels)
{
    if (texture.image_width == 0 || texture.image_height == 0 || texture.tex_width == 0 || texture.tex_height == 0)
        return {};
    const float sx = static_cast<float>(texture.width) / static_cast<float>(texture.image_width) /
                     static_cast<float>(texture.tex_width);
    const float sy = static_cast<float>(texture.height) / static_cast<float>(texture.image_height) /
                     static_cast<float>(texture.tex_height);
    return {pixels.left * sx, pixels.top * sy, pixels.right * sx, pixels.bottom * sy};
}

} // namespace orvane::menu2
