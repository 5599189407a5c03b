#include "device/d3d/font/font_environment_link.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/font_environment.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/settings/settings.h"

namespace orvane::d3d {

namespace {

// The fonts hold their own reference of the device texture, which may outlive the wrapper (the
// default icon sheet lives until exit), so the wrapper's count is not kept.
std::shared_ptr<font_texture_t> load_through_cache(const std::string& name, UINT levels)
{
    D3DTextureLoadSettings& load = D3D_TextureLoadSettings();
    const UINT saved_levels = load.mip_levels;
    load.mip_levels = levels;
    D3DTexture* texture = nullptr;
    const HRESULT result = D3D_LoadTexture(name.c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED);
    load.mip_levels = saved_levels;
    if (FAILED(result) || !texture->plain_texture()) {
        if (texture)
            texture->Release();
        return {};
    }
    IDirect3DTexture9* device_texture = texture->plain_texture();
    device_texture->AddRef();
    auto sheet = std::make_shared<font_texture_t>(device_texture, texture->image_width, texture->image_height);
    texture->Release();
    return sheet;
}

} // namespace

void link_font_environment()
{
    font_environment_t& environment = font_environment();
    environment.device = D3D_GetDevice();
    environment.depth_2d = D3D_Depth2D();
    environment.mipmap = settings.mip_map != 0;
    environment.load_texture = load_through_cache;
}

void unlink_font_environment()
{
    font_environment() = {};
}

} // namespace orvane::d3d
