#pragma once
// One counted reference to a texture: copies take a count of their own, the last one lets go.
#include "device/d3d/resources/d3d_texture.h"

#include <utility>

namespace orvane::scene {

class texture_ref_t {
public:
    texture_ref_t() = default;
    // Takes over the count the caller holds.
    explicit texture_ref_t(D3DTexture* texture) : texture_(texture) {}
    texture_ref_t(const texture_ref_t& other) : texture_(other.texture_)
    {
        if (texture_)
            texture_->AddRef();
    }
    texture_ref_t(texture_ref_t&& other) noexcept : texture_(std::exchange(other.texture_, nullptr)) {}
    texture_ref_t& operator=(texture_ref_t other) noexcept
    {
        std::swap(texture_, other.texture_);
        return *this;
    }
    ~texture_ref_t()
    {
        if (texture_)
            texture_->Release();
    }

    D3DTexture* get() const { return texture_; }
    explicit operator bool() const { return texture_ != nullptr; }

private:
    D3DTexture* texture_ = nullptr;
};

} // namespace orvane::scene
