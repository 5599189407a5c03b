#include "app/cursor/cursor_device.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_lock.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/path_table.h"
#include "platform/d3d9/device_cursor.h"
#include "platform/d3dx/load_surface.h"

namespace orvane::app {
namespace {

constexpr int image_category = 18;
constexpr D3DFORMAT hardware_format = D3DFMT_A8R8G8B8;
constexpr D3DFORMAT software_format = D3DFMT_A1R5G5B5;
constexpr int alpha_blend_preset = 1; // source alpha, inverse source alpha

template <class T>
void release_object(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

} // namespace

bool d3d_cursor_device_t::ready() const { return D3D_GetDevice() != nullptr; }

HRESULT d3d_cursor_device_t::load_image(const std::string& image_name)
{
    release_object(image_);
    const char* path = resolve_resource_path(data_path_table, image_category, image_name.c_str());
    if (!path)
        return E_FAIL;
    critical_section_guard_t lock(&d3d::d3d_lock());
    const HRESULT result = D3D_LoadTexture(path, &image_, 0, hardware_format, D3DPOOL_MANAGED);
    if (SUCCEEDED(result) && !image_->plain_texture()) {
        release_object(image_);
        return E_FAIL;
    }
    return result;
}

HRESULT d3d_cursor_device_t::copy_frame(const frame_rect_t& frame, IDirect3DSurface9* target) const
{
    // A damaged cursor record must not read outside the image.
    if (!image_ || frame.width <= 0 || frame.height <= 0 || frame.left < 0 || frame.top < 0 ||
        std::int64_t(frame.left) + frame.width > std::int64_t(image_->image_width) ||
        std::int64_t(frame.top) + frame.height > std::int64_t(image_->image_height))
        return D3DERR_INVALIDCALL;
    // The texture may hold the image at a smaller size than its own.
    const auto scaled = [](std::int32_t v, UINT to, UINT from) { return LONG(std::int64_t(v) * to / from); };
    const RECT source{scaled(frame.left, image_->width, image_->image_width),
                      scaled(frame.top, image_->height, image_->image_height),
                      scaled(frame.left + frame.width, image_->width, image_->image_width),
                      scaled(frame.top + frame.height, image_->height, image_->image_height)};
    IDirect3DSurface9* level = nullptr;
    HRESULT result = image_->plain_texture()->GetSurfaceLevel(0, &level);
    if (SUCCEEDED(result)) {
        result = D3DXLoadSurfaceFromSurface(target, nullptr, nullptr, level, nullptr, &source, D3DX_FILTER_NONE, 0);
        level->Release();
    }
    return result;
}

HRESULT d3d_cursor_device_t::set_hardware_frame(const frame_rect_t& frame, std::int32_t hot_x, std::int32_t hot_y)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || hot_x < 0 || hot_y < 0)
        return D3DERR_INVALIDCALL;
    HRESULT result = S_OK;
    if (!hardware_) {
        hardware_ = new D3DPlane;
        hardware_->SetName("HW Cursor");
        result = hardware_->CreateSurface(UINT(frame.width), UINT(frame.height), hardware_format,
                                          D3DPOOL_SYSTEMMEM, "HW Cursor");
    }
    if (SUCCEEDED(result))
        result = copy_frame(frame, hardware_->surface);
    if (SUCCEEDED(result))
        result = device->SetCursorProperties(UINT(hot_x), UINT(hot_y), hardware_->surface);
    return result;
}

HRESULT d3d_cursor_device_t::set_software_frame(const frame_rect_t& frame)
{
    HRESULT result = S_OK;
    if (!software_) {
        result = D3D_CreateTexture(&software_, UINT(frame.width), UINT(frame.height), 0, software_format,
                                   D3DPOOL_MANAGED);
        if (FAILED(result))
            return result;
        software_->name = "SW Cursor";
    }
    IDirect3DSurface9* level = nullptr;
    result = software_->plain_texture()->GetSurfaceLevel(0, &level);
    if (SUCCEEDED(result)) {
        result = copy_frame(frame, level);
        level->Release();
    }
    return result;
}

void d3d_cursor_device_t::draw_software_cursor(std::int32_t x, std::int32_t y)
{
    if (!software_ || !D3D_GetDevice())
        return;
    graphic::states_2d_t states;
    graphic::blend_keeper_t blend(alpha_blend_preset, -1);
    const RECT dest{x, y, x + LONG(software_->width), y + LONG(software_->height)};
    D3DTexture::DrawRect(software_, dest, nullptr, 0xFFFFFFFF, 0);
}

void d3d_cursor_device_t::show_hardware_cursor(bool show)
{
    if (IDirect3DDevice9* device = D3D_GetDevice())
        device->ShowCursor(show);
}

void d3d_cursor_device_t::show_system_arrow(bool show) { platform::d3d9::show_system_arrow(show); }

void d3d_cursor_device_t::release()
{
    critical_section_guard_t lock(&d3d::d3d_lock());
    release_object(software_);
    release_object(hardware_);
    release_object(image_);
}

void install_d3d_cursor_device()
{
    static d3d_cursor_device_t device;
    mouse_cursor().device = &device;
}

} // namespace orvane::app
