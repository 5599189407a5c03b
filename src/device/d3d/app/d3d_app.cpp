#include "device/d3d/app/d3d_app.h"

#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/app/d3d_lock.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/draw/screen_vertex.h"
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/font/font_environment_link.h"
#include "device/d3d/mesh/skinning_pool.h"
#include "device/d3d/resources/d3d_surface.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"
#include "device/d3d/resources/format_names.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/log/log.h"
#include "foundation/log/system_helpers.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

D3DApp* the_app = nullptr;

// The adapter's capabilities and the two device-type checks; answers the windowed check.
HRESULT check_capabilities(D3DApp& app, UINT adapter, D3DDEVTYPE type)
{
    HRESULT result = app.direct3d->GetDeviceCaps(adapter, type, &app.caps);
    D3DDISPLAYMODE desktop{};
    if (SUCCEEDED(result))
        result = app.direct3d->GetAdapterDisplayMode(adapter, &desktop);
    if (FAILED(result)) {
        orvane::d3d::log_failure("", result);
        return result;
    }
    app.support_flags = 0;
    if (SUCCEEDED(app.direct3d->CheckDeviceType(adapter, type, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, FALSE)))
        app.support_flags |= 1;
    result = app.direct3d->CheckDeviceType(adapter, type, desktop.Format, desktop.Format, TRUE);
    if (SUCCEEDED(result))
        app.support_flags |= 2;
    else
        orvane::d3d::log_failure("", result);
    // Bit 2, the 9-on-12 entry point, never exists here.
    app.adapter = adapter;
    app.device_type = type;
    return result;
}

const char* device_type_name(D3DDEVTYPE type)
{
    switch (type) {
    case D3DDEVTYPE_HAL:
        return "HAL";
    case D3DDEVTYPE_REF:
        return "REF";
    case D3DDEVTYPE_NULLREF:
        return "NULLREF";
    default:
        return "Unknown";
    }
}

void log_adapter(const D3DApp& app, const char* behaviour)
{
    const D3DADAPTER_IDENTIFIER9& id = app.identifier;
    orvane::log_printf("Display Driver Name: %s", id.Description);
    orvane::log_printf("Driver File Name: %s", id.Driver);
    orvane::log_printf("Driver Version: %d.%02d.%02d.%04d", int(DWORD(id.DriverVersionHighPart) >> 16),
                       int(DWORD(id.DriverVersionHighPart) & 0xFFFF), int(DWORD(id.DriverVersionLowPart) >> 16),
                       int(DWORD(id.DriverVersionLowPart) & 0xFFFF));
    if (id.WHQLLevel)
        orvane::log_printf("WHQL Certified.");
    orvane::log_printf("Device Type: %s", device_type_name(app.device_type));
    orvane::log_printf("Behavior: %s", behaviour);
    orvane::log_printf("Pixel Shader: %d.%d", int(app.caps.PixelShaderVersion >> 8 & 0xFF),
                       int(app.caps.PixelShaderVersion & 0xFF));
    orvane::log_printf("Vertex Shader: %d.%d", int(app.caps.VertexShaderVersion >> 8 & 0xFF),
                       int(app.caps.VertexShaderVersion & 0xFF));
    // No translation layer exists here: the device is always a Direct3D 9 one.
    orvane::log_printf("Backend: Direct3D %d", 9);
}

void log_surface(const char* format, IDirect3DSurface9* surface)
{
    D3DSURFACE_DESC desc{};
    surface->GetDesc(&desc);
    orvane::log_printf(format, int(desc.Width), int(desc.Height), D3D_GetFormatName(desc.Format));
    surface->Release();
}

} // namespace

D3DApp* D3D_GetApp()
{
    return the_app;
}

IDirect3DDevice9* D3D_GetDevice()
{
    return the_app ? the_app->device : nullptr;
}

float& D3D_Depth2D()
{
    static float depth = 0.0f;
    return depth;
}

bool D3DApp::CreateDirect3D(bool)
{
    Release();
    auto app = std::make_unique<D3DApp>();
    app->direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!app->direct3d)
        return false;
    the_app = app.release();
    return true;
}

HRESULT D3DApp::SetDevice(const D3DPRESENT_PARAMETERS* params, D3DDEVTYPE type)
{
    if (params)
        present_params = *params;
    if (device) {
        device->Release();
        device = nullptr;
    }
    HRESULT result = check_capabilities(*this, D3DADAPTER_DEFAULT, type);
    const bool hardware = caps.DevCaps & D3DDEVCAPS_HWTRANSFORMANDLIGHT && caps.VertexShaderVersion > 0xFFFE0101;
    const DWORD behaviour = (hardware ? D3DCREATE_HARDWARE_VERTEXPROCESSING : D3DCREATE_SOFTWARE_VERTEXPROCESSING) |
                            D3DCREATE_MULTITHREADED | D3DCREATE_FPU_PRESERVE;
    if (SUCCEEDED(result))
        result = direct3d->CreateDevice(adapter, type, present_params.hDeviceWindow, behaviour, &present_params,
                                        &device);
    if (SUCCEEDED(result))
        result = direct3d->GetAdapterIdentifier(adapter, 0, &identifier);
    if (SUCCEEDED(result)) {
        log_adapter(*this, hardware ? "Hardware vp" : "Software vp");
        D3DDISPLAYMODE desktop{};
        result = direct3d->GetAdapterDisplayMode(adapter, &desktop);
        if (SUCCEEDED(result)) {
            UINT bits = 0;
            D3D_GetFormatName(desktop.Format, &bits);
            if (desktop.RefreshRate)
                orvane::log_printf("Desktop: %dx%dx%d(%dHz)", int(desktop.Width), int(desktop.Height), int(bits),
                                   int(desktop.RefreshRate));
            else
                orvane::log_printf("Desktop: %dx%dx%d", int(desktop.Width), int(desktop.Height), int(bits));
        }
    }
    if (SUCCEEDED(result)) {
        const D3DVIEWPORT9 whole{0, 0, present_params.BackBufferWidth, present_params.BackBufferHeight, 0.0f, 1.0f};
        result = D3D_SetViewport(&whole);
    }
    if (FAILED(result)) {
        orvane::d3d::log_failure("D3DApp::SetDevice", result);
        return result;
    }
    LogDisplayMode();
    orvane::d3d::link_font_environment();
    return result;
}

void D3DApp::LogDisplayMode()
{
    D3DDISPLAYMODE mode{};
    if (!device || FAILED(device->GetDisplayMode(0, &mode)))
        return;
    UINT bits = 0;
    D3D_GetFormatName(mode.Format, &bits);
    orvane::log_printf(present_params.Windowed ? "\r\nChanged windowed mode: %dx%dx%d:%dHz"
                                               : "\r\nChanged fullscreen mode: %dx%dx%d:%dHz",
                       int(present_params.BackBufferWidth), int(present_params.BackBufferHeight), int(bits),
                       int(mode.RefreshRate));
    IDirect3DSurface9* surface = nullptr;
    if (SUCCEEDED(device->GetRenderTarget(0, &surface)))
        log_surface("Back Buffer:  %dx%d(%s)", surface);
    if (present_params.EnableAutoDepthStencil && SUCCEEDED(device->GetDepthStencilSurface(&surface)))
        log_surface("Depth Buffer: %dx%d(%s)", surface);
}

void D3DApp::LogVideoMemory(DWORD, const char* label)
{
    // There is no DirectDraw to ask: the query fails as it would without one, and 0 is reported.
    orvane::d3d::log_failure("", E_NOTIMPL);
    char total[32], available[32];
    orvane::format_byte_size(total, sizeof total, 0);
    orvane::format_byte_size(available, sizeof available, 0);
    orvane::log_printf("%-24s: %s(free: %s)", label, total, available);
}

void D3DApp::AddResetCallback(D3DResetCallback callback, void* user)
{
    reset_callbacks.emplace_back(callback, user);
}

int D3DApp::RemoveResetCallback(D3DResetCallback callback, void* user)
{
    const auto found = std::find(reset_callbacks.begin(), reset_callbacks.end(), std::pair{callback, user});
    if (found == reset_callbacks.end())
        return 0;
    reset_callbacks.erase(found);
    return 1;
}

HRESULT D3DApp::Reset(const D3DPRESENT_PARAMETERS* params)
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    if (!device)
        return E_FAIL;
    HRESULT result = device->TestCooperativeLevel();
    if (result == D3DERR_DEVICELOST) {
        orvane::d3d::log_failure("D3DApplication::Reset", result);
        return result;
    }
    // A copy: a listener may add or remove listeners while it is told.
    const auto listeners = reset_callbacks;
    for (const auto& [callback, user] : listeners)
        callback(0, 0, user);
    D3D_LostDeviceEffects();
    orvane::d3d::release_default_pool_surfaces();
    orvane::d3d::release_default_pool_plane_surfaces();
    orvane::d3d::backup_default_pool_textures();
    if (params)
        present_params = *params;
    result = device->Reset(&present_params);
    if (SUCCEEDED(result))
        result = orvane::d3d::restore_default_pool_textures();
    D3D_ResetDeviceEffects();
    if (SUCCEEDED(result))
        result = orvane::d3d::restore_plane_surfaces();
    if (SUCCEEDED(result))
        result = orvane::d3d::restore_default_pool_surfaces();
    if (FAILED(result)) {
        orvane::d3d::log_failure("D3DApplication::Reset", result);
        for (const auto& [callback, user] : listeners)
            callback(1, 0, user);
        return result;
    }
    LogDisplayMode();
    for (const auto& [callback, user] : listeners)
        callback(1, 1, user);
    return S_OK;
}

void D3DApp::Release()
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    D3D_ReleaseAllFonts();
    orvane::d3d::unlink_font_environment();
    orvane::d3d::shutdown_skinning_pool();
    D3D_ReleaseAllEffects();
    orvane::d3d::release_all_surfaces();
    orvane::d3d::release_all_planes();
    orvane::d3d::release_all_textures();
    D3D_ClearImageCache();
    D3DApp* app = the_app;
    the_app = nullptr;
    if (!app)
        return;
    if (app->device)
        app->device->Release();
    if (app->direct3d)
        app->direct3d->Release();
    delete app;
}

namespace {

// The screen matrices, the viewing direction and the projection scale from the kept view,
// projection and viewport.
void update_screen_matrices(D3DApp& app)
{
    const D3DVIEWPORT9& vp = app.viewport;
    const float half_width = float(vp.Width) / 2, half_height = float(vp.Height) / 2;
    D3DXMATRIX to_pixels;
    D3DXMatrixIdentity(&to_pixels);
    to_pixels(0, 0) = half_width;
    to_pixels(1, 1) = -half_height;
    to_pixels(2, 2) = vp.MaxZ - vp.MinZ;
    to_pixels(3, 0) = float(vp.X) + half_width;
    to_pixels(3, 1) = float(vp.Y) + half_height;
    to_pixels(3, 2) = vp.MinZ;
    app.screen = app.view * app.projection * to_pixels;
    app.has_screen_inverse = D3DXMatrixInverse(&app.screen_inverse, nullptr, &app.screen) != nullptr;
    D3DXVECTOR3 direction(app.view(0, 2), app.view(1, 2), app.view(2, 2));
    if (D3DXVec3LengthSq(&direction) > 0)
        D3DXVec3Normalize(&app.view_direction, &direction);
    app.projection_scale = half_height * app.projection(1, 1);
}

// Stores a camera value, moving the change counter and bringing the screen matrices up to date
// when it differs from the kept one.
template <class Value>
void keep_camera_value(D3DApp& app, Value& kept, const Value& value)
{
    if (std::memcmp(&kept, &value, sizeof value) == 0)
        return;
    kept = value;
    ++app.camera_changes;
    app.camera_key = app.camera_keys.key_of(app.view, app.projection, app.viewport);
    update_screen_matrices(app);
}

} // namespace

HRESULT D3D_SetRenderTarget(D3DTexture* texture)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return E_FAIL;
    IDirect3DSurface9* surface = nullptr;
    HRESULT result = E_FAIL;
    if (!texture)
        result = app->device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface);
    else if (IDirect3DTexture9* plain = texture->plain_texture())
        result = plain->GetSurfaceLevel(0, &surface);
    if (SUCCEEDED(result))
        result = app->device->SetRenderTarget(0, surface);
    D3DVIEWPORT9 viewport{};
    if (SUCCEEDED(result))
        result = app->device->GetViewport(&viewport);
    if (SUCCEEDED(result))
        keep_camera_value(*app, app->viewport, viewport);
    if (surface)
        surface->Release();
    if (FAILED(result))
        orvane::d3d::log_failure("D3D_SetRenderTarget", result);
    return result;
}

HRESULT D3D_SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device || !matrix)
        return E_FAIL;
    if (state == D3DTS_WORLD)
        static_cast<D3DMATRIX&>(app->world) = *matrix;
    else if (state == D3DTS_VIEW)
        keep_camera_value(*app, static_cast<D3DMATRIX&>(app->view), *matrix);
    else if (state == D3DTS_PROJECTION)
        keep_camera_value(*app, static_cast<D3DMATRIX&>(app->projection), *matrix);
    return app->device->SetTransform(state, matrix);
}

HRESULT D3D_SetViewport(const D3DVIEWPORT9* viewport)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device || !viewport)
        return E_FAIL;
    keep_camera_value(*app, app->viewport, *viewport);
    return app->device->SetViewport(viewport);
}

HRESULT D3D_SetPerspective(float fov, float aspect, float near_z, float far_z)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return E_FAIL;
    app->fov = fov;
    app->aspect = aspect;
    app->near_z = near_z;
    app->far_z = far_z;
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, fov, aspect, near_z, far_z);
    // Normalised so the w column ends in 1.
    const float w = projection(2, 3);
    if (w != 0 && w != 1)
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                projection(row, column) /= w;
    return D3D_SetTransform(D3DTS_PROJECTION, &projection);
}

HRESULT D3D_SetCamera(const D3DXVECTOR3& eye, const D3DXVECTOR3& look_at, const D3DXVECTOR3& up)
{
    D3DApp* app = D3D_GetApp();
    if (!app || !app->device)
        return E_FAIL;
    app->eye = eye;
    app->look_at = look_at;
    app->up = up;
    D3DXMATRIX view;
    D3DXMatrixLookAtLH(&view, &eye, &look_at, &up);
    return D3D_SetTransform(D3DTS_VIEW, &view);
}

HRESULT D3D_ColorFill(const float* rect, D3DCOLOR colour)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return E_FAIL;
    float area[4] = {0, 0, 0, 0};
    if (rect) {
        std::copy(rect, rect + 4, area);
    } else {
        IDirect3DSurface9* back_buffer = nullptr;
        HRESULT result = device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back_buffer);
        D3DSURFACE_DESC desc{};
        if (SUCCEEDED(result))
            result = back_buffer->GetDesc(&desc);
        if (back_buffer)
            back_buffer->Release();
        if (FAILED(result)) {
            orvane::d3d::log_failure("D3D_ColorFill", result);
            return result;
        }
        area[2] = float(desc.Width);
        area[3] = float(desc.Height);
    }
    struct colour_vertex {
        float x, y, z, rhw;
        D3DCOLOR colour;
    };
    const float z = D3D_Depth2D();
    const colour_vertex quad[4] = {{area[0], area[1], z, 1, colour},
                                   {area[2], area[1], z, 1, colour},
                                   {area[0], area[3], z, 1, colour},
                                   {area[2], area[3], z, 1, colour}};
    HRESULT result = device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
    if (SUCCEEDED(result)) {
        result = device->SetTexture(0, nullptr);
        if (FAILED(result))
            orvane::d3d::log_failure("D3D_SetTexture", result);
    }
    if (SUCCEEDED(result))
        result = device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(colour_vertex));
    if (FAILED(result))
        orvane::d3d::log_failure("D3D_ColorFill", result);
    return result;
}

HRESULT D3D_ColorFill(const RECT* rect, D3DCOLOR colour)
{
    if (!rect)
        return D3D_ColorFill(static_cast<const float*>(nullptr), colour);
    const float area[4] = {float(rect->left), float(rect->top), float(rect->right), float(rect->bottom)};
    return D3D_ColorFill(area, colour);
}
