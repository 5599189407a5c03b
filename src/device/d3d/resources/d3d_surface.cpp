#include "device/d3d/resources/d3d_surface.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/app/d3d_lock.h"

#include <vector>

namespace {

std::vector<D3DSurface*>& surface_list()
{
    static std::vector<D3DSurface*> list;
    return list;
}

HRESULT recreate(IDirect3DDevice9& device, D3DSurface& s)
{
    const D3DSURFACE_DESC& d = s.desc;
    if (s.lockable != -1)
        return device.CreateRenderTarget(d.Width, d.Height, d.Format, d.MultiSampleType, d.MultiSampleQuality,
                                         BOOL(s.lockable), &s.surface, nullptr);
    if (s.discard == -1)
        return device.CreateOffscreenPlainSurface(d.Width, d.Height, d.Format, D3DPOOL_DEFAULT, &s.surface, nullptr);
    return device.CreateDepthStencilSurface(d.Width, d.Height, d.Format, d.MultiSampleType, d.MultiSampleQuality,
                                            BOOL(s.discard), &s.surface, nullptr);
}

} // namespace

D3DSurface::D3DSurface()
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    surface_list().push_back(this);
}

D3DSurface::~D3DSurface()
{
    if (surface)
        surface->Release();
}

HRESULT D3DSurface::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                              D3DMULTISAMPLE_TYPE multisample, DWORD quality, BOOL discard_contents,
                                              const char* surface_name)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    IDirect3DSurface9* made = nullptr;
    const HRESULT result = device ? device->CreateDepthStencilSurface(width, height, format, multisample, quality,
                                                                      discard_contents, &made, nullptr)
                                  : E_FAIL;
    if (FAILED(result)) {
        orvane::d3d::log_failure("D3DSurface::CreateDepthStencilSurface", result);
        return result;
    }
    if (surface)
        surface->Release();
    surface = made;
    name = surface_name ? surface_name : "";
    desc = {};
    desc.Format = format;
    desc.Type = D3DRTYPE_SURFACE;
    desc.Usage = D3DUSAGE_DEPTHSTENCIL;
    desc.Pool = D3DPOOL_DEFAULT;
    desc.MultiSampleType = multisample;
    desc.MultiSampleQuality = quality;
    desc.Width = width;
    desc.Height = height;
    lockable = -1;
    discard = discard_contents ? 1 : 0;
    return S_OK;
}

LONG D3DSurface::Release()
{
    const LONG count = --refcount;
    if (count != 0)
        return count;
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    std::erase(surface_list(), this);
    delete this;
    return 0;
}

namespace orvane::d3d {

void release_default_pool_surfaces()
{
    critical_section_guard_t lock(&d3d_lock());
    for (D3DSurface* s : surface_list())
        if (s->surface && s->desc.Pool == D3DPOOL_DEFAULT) {
            s->surface->Release();
            s->surface = nullptr;
        }
}

HRESULT restore_default_pool_surfaces()
{
    critical_section_guard_t lock(&d3d_lock());
    IDirect3DDevice9* device = D3D_GetDevice();
    for (D3DSurface* s : surface_list()) {
        if (s->surface || s->desc.Pool != D3DPOOL_DEFAULT)
            continue;
        const HRESULT result = device ? recreate(*device, *s) : E_FAIL;
        if (FAILED(result)) {
            log_failure("D3DSurface::Restore", result, s->name.empty() ? "no name" : s->name.c_str());
            return result;
        }
    }
    return S_OK;
}

void release_all_surfaces()
{
    critical_section_guard_t lock(&d3d_lock());
    while (!surface_list().empty())
        surface_list().front()->Release();
}

} // namespace orvane::d3d
