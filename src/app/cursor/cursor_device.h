#pragma once
// The mouse cursor's device side on the Direct3D layer: the cursor image from the image
// category through the texture cache, the "HW Cursor" surface handed to the device as its
// hardware cursor, and the "SW Cursor" texture the frame draws at the mouse.
#include "app/cursor/mouse_cursor.h"

class D3DPlane;
class D3DTexture;
class IDirect3DSurface9;

namespace orvane::app {

class d3d_cursor_device_t final : public cursor_device_t {
public:
    d3d_cursor_device_t() = default;
    d3d_cursor_device_t(const d3d_cursor_device_t&) = delete;
    d3d_cursor_device_t& operator=(const d3d_cursor_device_t&) = delete;

    bool ready() const override;
    bool image_loaded() const override { return image_ != nullptr; }
    HRESULT load_image(const std::string& image_name) override;
    HRESULT set_hardware_frame(const frame_rect_t& frame, std::int32_t hot_x, std::int32_t hot_y) override;
    HRESULT set_software_frame(const frame_rect_t& frame) override;
    bool has_software_cursor() const override { return software_ != nullptr; }
    void draw_software_cursor(std::int32_t x, std::int32_t y) override;
    void show_hardware_cursor(bool show) override;
    void show_system_arrow(bool show) override;
    void release() override;

    const D3DTexture* image() const { return image_; }
    const D3DPlane* hardware_surface() const { return hardware_; }
    const D3DTexture* software_texture() const { return software_; }

private:
    // Copies the frame of the image into a surface of the frame's size.
    HRESULT copy_frame(const frame_rect_t& frame, IDirect3DSurface9* target) const;

    D3DTexture* image_ = nullptr;
    D3DPlane* hardware_ = nullptr;
    D3DTexture* software_ = nullptr;
};

// Makes the Direct3D cursor device the one the mouse cursor uses (start-up, once the device
// exists).
void install_d3d_cursor_device();

} // namespace orvane::app
