// The GL device with one 64 × 64 texture and a number of sprites bound to one sprite file whose
// cells all draw from that texture: the scene the sprite benchmarks measure and draw plainly.
#pragma once

#include "common/gl_app_device.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/sprite/sprite.h"
#include "scene/sprite_file_builder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::bench {

class sprites_over_one_texture {
public:
    // `prepare` starts and places the sprite made for each index.
    sprites_over_one_texture(const test::sprite_file_builder& file, int count,
                             const std::function<void(scene::ISprite&, int)>& prepare)
    {
        if (!open_gl_app_device(true) ||
            FAILED(D3D_CreateTexture(&texture_, 64, 64, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED)))
            return;
        const std::string bytes = file.bytes();
        auto* data = new scene::sprite_data_t();
        const scene::sprite_loaders_t loaders{[this](const std::string&) {
                                                  texture_->AddRef();
                                                  return texture_;
                                              },
                                              nullptr};
        if (!scene::read_sprite_file({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, "bench.spr",
                                     loaders, *data)) {
            delete data;
            return;
        }
        for (int i = 0; i < count; ++i) {
            auto sprite = std::make_unique<scene::ISprite>();
            sprite->Bind(data);
            prepare(*sprite, i);
            sprites_.push_back(std::move(sprite));
        }
        --data->refcount; // made with one reference, which the first binding took over
        ready_ = count > 0;
    }
    ~sprites_over_one_texture()
    {
        sprites_.clear();
        if (texture_)
            texture_->Release();
        D3DApp::Release();
    }
    sprites_over_one_texture(const sprites_over_one_texture&) = delete;
    sprites_over_one_texture& operator=(const sprites_over_one_texture&) = delete;

    bool ready() const { return ready_; }
    const std::vector<std::unique_ptr<scene::ISprite>>& sprites() const { return sprites_; }
    D3DTexture* texture() const { return texture_; }

protected:
    // For a scene whose own set-up after the sprites failed.
    void mark_unready() { ready_ = false; }

private:
    bool ready_ = false;
    D3DTexture* texture_ = nullptr;
    std::vector<std::unique_ptr<scene::ISprite>> sprites_;
};

} // namespace orvane::bench
