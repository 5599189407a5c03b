#include "device/d3d/draw/graphic_texture.h"

#include "device/d3d/app/d3d_lock.h"
#include "foundation/settings/settings.h"

namespace orvane::graphic {

void file_texture_t::load()
{
    critical_section_guard_t lock(&d3d::d3d_lock());
    D3DTextureLoadSettings& load_settings = D3D_TextureLoadSettings();
    const UINT saved_levels = load_settings.mip_levels;
    load_settings.mip_levels = settings.mip_map == 0 ? 1 : mip_levels_;
    D3DTexture* loaded = nullptr;
    if (SUCCEEDED(D3D_LoadTexture(name_.chars(), &loaded, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)))
        texture_.reset(loaded);
    load_settings.mip_levels = saved_levels;
}

} // namespace orvane::graphic
