#include "scene/articulated/render_preprocess.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/screen_projection.h"
#include "device/d3d/draw/screen_vertex.h"
#include "foundation/settings/settings.h"

#include <algorithm>
#include <cmath>

namespace orvane::articulated {

namespace {

std::uint32_t camera_generation = 0;
D3DXMATRIX seen_world_to_screen;

DWORD stage0_state_or(IDirect3DDevice9& device, D3DTEXTURESTAGESTATETYPE type, DWORD fallback)
{
    DWORD value = 0;
    return SUCCEEDED(device.GetTextureStageState(0, type, &value)) ? value : fallback;
}

DWORD sampler0_state_or(IDirect3DDevice9& device, D3DSAMPLERSTATETYPE type, DWORD fallback)
{
    DWORD value = 0;
    return SUCCEEDED(device.GetSamplerState(0, type, &value)) ? value : fallback;
}

// Moves the generation when the device's camera maps the world elsewhere than last time.
void note_camera()
{
    const D3DApp* app = D3D_GetApp();
    if (!app || app->screen == seen_world_to_screen)
        return;
    seen_world_to_screen = app->screen;
    if (++camera_generation == 0)
        camera_generation = 1;
}

// 0xFF for an 8-bit stencil, 0x0F for a 4-bit one, else 1.
DWORD stencil_mask_of(IDirect3DDevice9* device)
{
    IDirect3DSurface9* surface = nullptr;
    if (FAILED(device->GetDepthStencilSurface(&surface)) || !surface)
        return 1;
    D3DSURFACE_DESC desc{};
    const HRESULT described = surface->GetDesc(&desc);
    surface->Release();
    if (FAILED(described))
        return 1;
    if (desc.Format == D3DFMT_D24S8)
        return 0xFF;
    return desc.Format == D3DFMT_D24X4S4 ? 0x0F : 1;
}

} // namespace

std::uint32_t CameraGeneration() { return camera_generation; }

CRenderPreprocess::CRenderPreprocess(const SViewCapture* camera, DWORD alpha_reference)
    : alpha_reference(alpha_reference), camera(camera), state(D3D_GetDevice())
{
    IDirect3DDevice9* device = state.device;
    if (device) {
        stage0_result_arg = stage0_state_or(*device, D3DTSS_RESULTARG, D3DTA_CURRENT);
        default_mag_filter = sampler0_state_or(*device, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        default_min_filter = sampler0_state_or(*device, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    }
    current_mag_filter = default_mag_filter;
    current_min_filter = default_min_filter;
    if (!device)
        return;
    device->SetFVF(TVERTEX_FVF);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    const bool mipmaps = settings.mip_map != 0 && default_min_filter >= D3DTEXF_LINEAR;
    device->SetSamplerState(0, D3DSAMP_MIPFILTER, mipmaps ? D3DTEXF_LINEAR : D3DTEXF_NONE);
    note_camera();
}

CRenderPreprocess::~CRenderPreprocess() = default;

namespace detail {

CRenderPreprocess3D::CRenderPreprocess3D(const SViewCapture* camera, const std::array<float, 4>& screen_rect,
                                         DWORD alpha_reference)
    : CRenderPreprocess(camera, alpha_reference)
{
    const D3DScreenSize screen = D3D_ScreenSize();
    clear_rect.left = std::max(LONG(std::trunc(screen_rect[0])) - 2, LONG(0));
    clear_rect.top = std::max(LONG(std::trunc(screen_rect[1])) - 2, LONG(0));
    clear_rect.right = std::min(LONG(std::trunc(screen_rect[2])) + 2, LONG(screen.width));
    clear_rect.bottom = std::min(LONG(std::trunc(screen_rect[3])) + 2, LONG(screen.height));
    clear_rect_valid = true;
}

void CRenderPreprocess3D::PrepareDraw()
{
    IDirect3DDevice9* device = state.device;
    if (!device)
        return;
    device->SetRenderState(D3DRS_STENCILENABLE, TRUE);
    device->SetRenderState(D3DRS_STENCILMASK, 0xFFFFFFFF);
    device->SetRenderState(D3DRS_STENCILWRITEMASK, 0xFFFFFFFF);
    device->SetRenderState(D3DRS_STENCILFAIL, D3DSTENCILOP_KEEP);
    device->SetRenderState(D3DRS_STENCILZFAIL, D3DSTENCILOP_KEEP);
    if (stencil_mask == 0)
        stencil_mask = stencil_mask_of(device);
    if (stencil_cleared) {
        stencil_reference = (stencil_reference + 1) & stencil_mask;
        if (stencil_reference != 0) {
            device->SetRenderState(D3DRS_STENCILREF, stencil_reference);
            return;
        }
    }
    stencil_cleared = true;
    stencil_reference = 1;
    device->SetRenderState(D3DRS_STENCILREF, 1);
    const D3DRECT area{clear_rect.left, clear_rect.top, clear_rect.right, clear_rect.bottom};
    if (!clear_rect_valid || FAILED(device->Clear(1, &area, D3DCLEAR_STENCIL, 0, 1.0f, 0)))
        device->Clear(0, nullptr, D3DCLEAR_STENCIL, 0, 1.0f, 0);
}

} // namespace detail
} // namespace orvane::articulated
