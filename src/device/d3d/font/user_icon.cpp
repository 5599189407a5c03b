#include "device/d3d/font/d3dfont.h"

#include "device/d3d/font/font_environment.h"
#include "device/d3d/font/glyph_quads.h"

namespace {

// Icon sheets load with a few mip levels while the mip-map setting is on.
constexpr UINT mip_levels = 3;

std::shared_ptr<orvane::d3d::font_texture_t> load_sheet(const char* name)
{
    const auto& environment = orvane::d3d::font_environment();
    if (!name || !environment.load_texture)
        return {};
    return environment.load_texture(name, environment.mipmap ? mip_levels : 1);
}

D3DFont_UserIcon& default_sheet()
{
    static D3DFont_UserIcon sheet(nullptr, 16, 16, 16);
    return sheet;
}

} // namespace

D3DFont_UserIcon::D3DFont_UserIcon(const char* name, int icon_size) : texture(load_sheet(name)), size(icon_size)
{
    if (texture && size > 0) {
        columns = static_cast<int>(texture->image_width()) / size;
        rows = static_cast<int>(texture->image_height()) / size;
    }
}

D3DFont_UserIcon::D3DFont_UserIcon(std::shared_ptr<orvane::d3d::font_texture_t> sheet, int sheet_columns,
                                   int sheet_rows, int icon_size)
    : texture(std::move(sheet)), columns(sheet_columns), rows(sheet_rows), size(icon_size)
{
}

HRESULT D3DFont_UserIcon::Draw(const RECT& rect, int icon, D3DCOLOR colour) const
{
    if (!texture || columns <= 0)
        return S_OK;
    IDirect3DDevice9* device = orvane::d3d::font_environment().device;
    if (!device)
        return E_FAIL;
    const bool unscaled = rect.right - rect.left == size;
    device->SetSamplerState(0, D3DSAMP_MINFILTER, unscaled ? D3DTEXF_POINT : D3DTEXF_LINEAR);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, unscaled ? D3DTEXF_POINT : D3DTEXF_LINEAR);
    device->SetSamplerState(0, D3DSAMP_MIPFILTER,
                            unscaled || !orvane::d3d::font_environment().mipmap ? D3DTEXF_NONE : D3DTEXF_LINEAR);
    const LONG left = icon % columns * size;
    const LONG top = icon / columns * size;
    return orvane::d3d::draw_texture_rect(*texture, rect, RECT{left, top, left + size, top + size}, colour);
}

bool D3D_SetDefaultUserIcon(const char* name, int columns, int rows, int size)
{
    orvane::d3d::font_lock_guard guard;
    default_sheet() = D3DFont_UserIcon(load_sheet(name), columns, rows, size);
    if (default_sheet().texture)
        default_sheet().path = name;
    return static_cast<bool>(default_sheet().texture);
}

void D3D_ClearDefaultUserIcon()
{
    orvane::d3d::font_lock_guard guard;
    default_sheet() = D3DFont_UserIcon(nullptr, 16, 16, 16);
}

namespace orvane::d3d {

const D3DFont_UserIcon& default_user_icon() { return default_sheet(); }

user_icon_description_t describe_default_user_icon()
{
    font_lock_guard guard;
    const D3DFont_UserIcon& sheet = default_sheet();
    if (!sheet.texture)
        return {};
    return {sheet.path, sheet.columns, sheet.rows, sheet.size};
}

std::map<int, std::shared_ptr<D3DFont_UserIcon>>& icon_sheet_cache()
{
    static std::map<int, std::shared_ptr<D3DFont_UserIcon>> sheets;
    return sheets;
}

} // namespace orvane::d3d
