#pragma once
#include "platform/d3d9/device.h"

#include <memory>
#include <string>

namespace orvane::d3d {

// What the fonts need of a texture, until the program's texture wrapper takes this over: one
// owned device texture with its size, format and name.
class font_texture_t {
public:
    // A managed texture of one level; fails when the device refuses or gives another format.
    static HRESULT create(IDirect3DDevice9* device, UINT width, UINT height, D3DFORMAT format,
                          std::shared_ptr<font_texture_t>& out);
    // Takes over one reference of an existing texture (a loaded image): the image may be smaller
    // than the texture that holds it.
    font_texture_t(IDirect3DTexture9* texture, UINT image_width, UINT image_height);
    ~font_texture_t();
    font_texture_t(const font_texture_t&) = delete;
    font_texture_t& operator=(const font_texture_t&) = delete;

    IDirect3DTexture9* texture() const { return texture_; }
    UINT width() const { return width_; }
    UINT height() const { return height_; }
    UINT image_width() const { return image_width_; }
    UINT image_height() const { return image_height_; }
    D3DFORMAT format() const { return format_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

private:
    IDirect3DTexture9* texture_;
    UINT width_ = 0;
    UINT height_ = 0;
    UINT image_width_ = 0;
    UINT image_height_ = 0;
    D3DFORMAT format_ = D3DFMT_UNKNOWN;
    std::string name_;
};

} // namespace orvane::d3d
