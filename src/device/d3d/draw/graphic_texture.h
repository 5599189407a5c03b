#pragma once
// Textures that drawing nodes hold by name and load when first needed.
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/text/rc_string.h"

#include <memory>

namespace orvane::graphic {

// Releases its one count of the texture.
struct texture_release_t {
    void operator()(D3DTexture* texture) const
    {
        if (texture)
            texture->Release();
    }
};
using texture_holder_t = std::unique_ptr<D3DTexture, texture_release_t>;

class texture_t {
public:
    texture_t() = default;
    texture_t(const texture_t&) = delete;
    texture_t& operator=(const texture_t&) = delete;
    virtual ~texture_t() = default;

    virtual void load() = 0;
    // Loaded on the first call; null when it could not be.
    D3DTexture* ready()
    {
        if (!texture_)
            load();
        return texture_.get();
    }

protected:
    texture_holder_t texture_;
};

// An image file through the texture cache, with its own number of mip levels while the
// MipMap setting is on.
class file_texture_t : public texture_t {
public:
    file_texture_t(basic_string_t<char> name, UINT mip_levels) : name_(std::move(name)), mip_levels_(mip_levels) {}
    void load() override;

private:
    basic_string_t<char> name_;
    UINT mip_levels_;
};

} // namespace orvane::graphic
