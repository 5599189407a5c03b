#include "device/d3d/font/font_texture.h"

#include "device/d3d/font/glyph_quads.h"

namespace orvane::d3d {

HRESULT font_texture_t::create(IDirect3DDevice9* device, UINT width, UINT height, D3DFORMAT format,
                               std::shared_ptr<font_texture_t>& out)
{
    out.reset();
    if (!device)
        return E_FAIL;
    IDirect3DTexture9* texture = nullptr;
    const HRESULT result = device->CreateTexture(width, height, 1, 0, format, D3DPOOL_MANAGED, &texture, nullptr);
    if (FAILED(result))
        return result;
    auto created = std::make_shared<font_texture_t>(texture, width, height);
    if (created->format() != format)
        return D3DERR_WRONGTEXTUREFORMAT;
    out = std::move(created);
    return S_OK;
}

font_texture_t::font_texture_t(IDirect3DTexture9* texture, UINT image_width, UINT image_height)
    : texture_(texture), image_width_(image_width), image_height_(image_height)
{
    D3DSURFACE_DESC desc{};
    if (texture_ && SUCCEEDED(texture_->GetLevelDesc(0, &desc))) {
        width_ = desc.Width;
        height_ = desc.Height;
        format_ = desc.Format;
    }
}

font_texture_t::~font_texture_t()
{
    forget_glyph_texture(*this);
    if (texture_)
        texture_->Release();
}

} // namespace orvane::d3d
