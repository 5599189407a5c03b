#include "platform/d3d9/direct3d.h"

#include <algorithm>

#include "platform/d3d9/device.h"
#include "platform/d3d9/driver_version.h"
#include "platform/d3d9/formats.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/gl_renderer.h"
#include "platform/d3d9/null_renderer.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

namespace orvane::platform::d3d9 {

namespace {

std::atomic<backend_t> chosen_backend{backend_t::gl};

bool is_adapter(UINT adapter) { return adapter == D3DADAPTER_DEFAULT; }

constexpr D3DDISPLAYMODE null_desktop_mode{1280, 720, 60, D3DFMT_X8R8G8B8};

std::vector<D3DDISPLAYMODE> modes_in_format(D3DFORMAT format)
{
    std::vector<D3DDISPLAYMODE> modes;
    for (const D3DDISPLAYMODE& mode : current_backend() == backend_t::gl ? gl_display_modes()
                                                                         : std::vector{null_desktop_mode})
        if (mode.Format == format)
            modes.push_back(mode);
    return modes;
}

} // namespace

void set_backend(backend_t backend) { chosen_backend = backend; }

backend_t current_backend() { return chosen_backend; }

} // namespace orvane::platform::d3d9

using namespace orvane::platform::d3d9;

IDirect3D9* Direct3DCreate9(UINT sdk_version)
{
    return sdk_version == D3D_SDK_VERSION ? new IDirect3D9 : nullptr;
}

HRESULT IDirect3D9::GetAdapterIdentifier(UINT adapter, DWORD, D3DADAPTER_IDENTIFIER9* identifier)
{
    if (!identifier || !is_adapter(adapter))
        return D3DERR_INVALIDCALL;
    *identifier = {};
    std::snprintf(identifier->Driver, sizeof identifier->Driver, "%s",
                  current_backend() == backend_t::gl ? "OpenGL 3.3" : "null");
    std::snprintf(identifier->Description, sizeof identifier->Description, "%s",
                  current_backend() == backend_t::gl ? gl_renderer_description().c_str() : "null device");
    std::snprintf(identifier->DeviceName, sizeof identifier->DeviceName, "%s", "display0");
    if (current_backend() == backend_t::gl) {
        const driver_version_t version = gl_driver_version();
        identifier->DriverVersionHighPart = version.high;
        identifier->DriverVersionLowPart = version.low;
    }
    return S_OK;
}

HRESULT IDirect3D9::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode)
{
    if (!mode || !is_adapter(adapter))
        return D3DERR_INVALIDCALL;
    *mode = current_backend() == backend_t::gl ? gl_desktop_mode() : null_desktop_mode;
    return S_OK;
}

HRESULT IDirect3D9::EnumAdapterModes(UINT adapter, D3DFORMAT format, UINT mode, D3DDISPLAYMODE* out)
{
    if (!out || !is_adapter(adapter))
        return D3DERR_INVALIDCALL;
    if (mode == 0 || format != listed_format_) {
        listed_modes_ = modes_in_format(format);
        listed_format_ = format;
    }
    if (mode >= listed_modes_.size())
        return D3DERR_INVALIDCALL;
    *out = listed_modes_[mode];
    return S_OK;
}

HRESULT IDirect3D9::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps)
{
    if (!caps || !is_adapter(adapter) || type != D3DDEVTYPE_HAL)
        return D3DERR_INVALIDCALL;
    // One fixed set: what the GL 3.3 backend does for every caller.
    *caps = {};
    caps->DeviceType = D3DDEVTYPE_HAL;
    caps->AdapterOrdinal = adapter;
    caps->Caps3 = D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD;
    caps->CursorCaps = D3DCURSORCAPS_COLOR; // the window system shows colour cursors
    caps->DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
    caps->PrimitiveMiscCaps = D3DPMISCCAPS_PERSTAGECONSTANT | D3DPMISCCAPS_SEPARATEALPHABLEND;
    caps->RasterCaps = D3DPRASTERCAPS_ANISOTROPY;
    caps->TextureCaps = D3DPTEXTURECAPS_MIPMAP;
    caps->TextureFilterCaps = D3DPTFILTERCAPS_MINFPOINT | D3DPTFILTERCAPS_MINFLINEAR | D3DPTFILTERCAPS_MINFANISOTROPIC |
                              D3DPTFILTERCAPS_MAGFPOINT | D3DPTFILTERCAPS_MAGFLINEAR | D3DPTFILTERCAPS_MAGFANISOTROPIC;
    caps->MaxTextureWidth = caps->MaxTextureHeight = 8192;
    caps->MaxAnisotropy = 16;
    caps->MaxTextureBlendStages = drawn_stage_count;
    caps->MaxSimultaneousTextures = drawn_stage_count;
    caps->MaxActiveLights = drawn_light_count;
    caps->MaxUserClipPlanes = clip_plane_count;
    caps->MaxPrimitiveCount = 0xFFFFF;
    caps->MaxVertexIndex = 0xFFFFFF;
    caps->MaxStreams = stream_count;
    caps->MaxStreamStride = 255;
    // Shaders run only inside effects, whose bodies are GLSL in the layer's own format; that is
    // at least what shader model 2.0 allows, so the program offers its shader options.
    caps->VertexShaderVersion = D3DVS_VERSION(2, 0);
    caps->PixelShaderVersion = D3DPS_VERSION(2, 0);
    caps->NumSimultaneousRTs = 1;
    return S_OK;
}

HRESULT IDirect3D9::CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT display_format,
                                    D3DFORMAT back_buffer_format, BOOL)
{
    if (!is_adapter(adapter) || type != D3DDEVTYPE_HAL || display_format != D3DFMT_X8R8G8B8)
        return D3DERR_NOTAVAILABLE;
    if (back_buffer_format != D3DFMT_X8R8G8B8 && back_buffer_format != D3DFMT_A8R8G8B8)
        return D3DERR_NOTAVAILABLE;
    return S_OK;
}

HRESULT IDirect3D9::CheckDeviceFormat(UINT adapter, D3DDEVTYPE type, D3DFORMAT, DWORD usage,
                                      D3DRESOURCETYPE resource_type, D3DFORMAT format)
{
    if (!is_adapter(adapter) || type != D3DDEVTYPE_HAL)
        return D3DERR_INVALIDCALL;
    const format_info_t info = format_info(format);
    if (!info.known || std::find(refused_formats.begin(), refused_formats.end(), format) != refused_formats.end())
        return D3DERR_NOTAVAILABLE;
    if ((usage & D3DUSAGE_DEPTHSTENCIL) != 0)
        return info.depth && resource_type == D3DRTYPE_SURFACE ? S_OK : D3DERR_NOTAVAILABLE;
    if (info.depth)
        return D3DERR_NOTAVAILABLE;
    if ((usage & D3DUSAGE_RENDERTARGET) != 0 && info.compressed)
        return D3DERR_NOTAVAILABLE;
    return S_OK;
}

HRESULT IDirect3D9::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focus_window, DWORD,
                                 D3DPRESENT_PARAMETERS* params, IDirect3DDevice9** device)
{
    if (!device || !params || !is_adapter(adapter) || type != D3DDEVTYPE_HAL)
        return D3DERR_INVALIDCALL;
    *device = nullptr;
    if (params->EnableAutoDepthStencil && !format_info(params->AutoDepthStencilFormat).depth)
        return D3DERR_INVALIDCALL;
    std::unique_ptr<renderer_t> renderer;
    if (current_backend() == backend_t::null) {
        renderer = std::make_unique<null_renderer_t>();
    } else {
        renderer = make_gl_renderer(params->hDeviceWindow ? params->hDeviceWindow : focus_window, *params);
        if (!renderer)
            return D3DERR_NOTAVAILABLE;
    }
    *device = new IDirect3DDevice9(this, *params, std::move(renderer));
    *params = (*device)->present_parameters();
    return S_OK;
}
