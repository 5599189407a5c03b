#include "front/toplevel/frozen_still.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/resources/d3d_texture.h"
#include "ui/menu2/screen_draw.h"

namespace orvane::front {

namespace {

constexpr UINT still_width = 640;
constexpr UINT still_height = 360;
// Each tap covers 32/255 of what lies below: five of them leave the still darkened.
constexpr D3DCOLOR tap_colour = 0x20FFFFFF;

bool copy_back_buffer(IDirect3DDevice9& device, D3DTexture& texture)
{
    IDirect3DSurface9* back = nullptr;
    IDirect3DSurface9* copy = nullptr;
    bool copied = false;
    if (SUCCEEDED(device.GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back)) &&
        SUCCEEDED(texture.plain_texture()->GetSurfaceLevel(0, &copy)))
        copied = SUCCEEDED(device.StretchRect(back, nullptr, copy, nullptr, D3DTEXF_LINEAR));
    if (copy)
        copy->Release();
    if (back)
        back->Release();
    return copied;
}

// The states of the still's draw; the scope puts them back.
void set_still_states(menu2::state_scope_t& scope)
{
    scope.render(D3DRS_LIGHTING, 0);
    scope.render(D3DRS_ALPHAREF, 0);
    scope.render(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    scope.render(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    scope.render(D3DRS_FOGENABLE, 0);
    scope.render(D3DRS_CULLMODE, D3DCULL_CCW);
    scope.render(D3DRS_SPECULARENABLE, 0);
    scope.render(D3DRS_STENCILENABLE, 0);
    scope.render(D3DRS_ZENABLE, 1);
    scope.render(D3DRS_ZFUNC, D3DCMP_ALWAYS);
    scope.render(D3DRS_ZWRITEENABLE, 0);
    scope.render(D3DRS_SEPARATEALPHABLENDENABLE, 0);
    scope.render(D3DRS_ALPHABLENDENABLE, 1);
    scope.render(D3DRS_ALPHATESTENABLE, 0);
    scope.render(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    scope.stage(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    scope.stage(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    scope.stage(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    scope.stage(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    scope.stage(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    scope.stage(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    scope.stage(0, D3DTSS_TEXCOORDINDEX, 0);
    scope.stage(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    scope.sampler(D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
    scope.sampler(D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
    scope.sampler(D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    scope.sampler(D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
}

} // namespace

frozen_still_t::frozen_still_t()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (device == nullptr)
        return;
    D3DSURFACE_DESC screen{};
    IDirect3DSurface9* back = nullptr;
    if (FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back)))
        return;
    back->GetDesc(&screen);
    back->Release();
    auto* plane = new D3DPlane;
    plane->SetName("System menu BG");
    if (FAILED(plane->CreateTexture(still_width, still_height, D3DFMT_A8R8G8B8)) ||
        !copy_back_buffer(*device, *plane->texture)) {
        plane->Release();
        return;
    }
    // Stretched over the whole screen, whatever its size.
    plane->scale[0] = float(screen.Width) / float(still_width);
    plane->scale[1] = float(screen.Height) / float(still_height);
    plane->flags |= D3DPlane::positions_changed;
    plane_ = plane;
}

frozen_still_t::~frozen_still_t()
{
    if (plane_)
        plane_->Release();
}

void frozen_still_t::draw() const
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (device == nullptr)
        return;
    menu2::state_scope_t scope(device);
    set_still_states(scope);
    // The still covers the screen, whatever target the frame drew into before.
    D3D_SetRenderTarget(nullptr);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    if (plane_ == nullptr)
        return;
    // The quad lies half a pixel up and left; the first tap puts it on the pixel grid, the
    // others shift it both ways along each axis.
    const float d = 1.5f * 1.25f * float(core::view_scale());
    const float taps[5][2] = {{0.5f, 0.5f}, {0.5f, 0.5f + d}, {0.5f, 0.5f - d}, {0.5f + d, 0.5f}, {0.5f - d, 0.5f}};
    const D3DCOLOR colour = plane_->color;
    plane_->color = tap_colour;
    for (const auto& [x, y] : taps) {
        plane_->position[0] = x;
        plane_->position[1] = y;
        plane_->flags |= D3DPlane::positions_changed | D3DPlane::replace_alpha;
        plane_->Draw(false);
    }
    plane_->color = colour;
    plane_->position[0] = plane_->position[1] = 0;
    plane_->flags |= D3DPlane::positions_changed | D3DPlane::replace_alpha;
}

} // namespace orvane::front
