// 100 sprites, each looping a four-frame animation of two cells, advanced and drawn as a frame
// does, against drawing the same 200 cells with D3DTexture::Draw in a loop: the cost of the
// player and the sprite's own draw over the quads it draws. One iteration is one frame.
#include "common/gl_app_device.h"
#include "device/d3d/d3d_texture.h"
#include "scene/sprite/sprite.h"
#include "scene/sprite_file_builder.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <vector>

namespace {

constexpr int sprite_count = 100;
constexpr double frame_seconds = 1.0 / 60;

class sprite_scene {
public:
    sprite_scene()
    {
        using namespace orvane;
        if (!bench::open_gl_app_device(true) ||
            FAILED(D3D_CreateTexture(&texture_, 64, 64, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED)))
            return;
        test::sprite_file_builder file;
        for (std::uint16_t id = 1; id <= 4; ++id) {
            file.cells.push_back({0, id, std::int16_t(id * 8), 0, 16, 16, 0, 0});
            file.cells.push_back({0, id, 0, std::int16_t(id * 8), 16, 16, 8, 8});
        }
        file.animes = {{"RUN", "s30p1-4"}};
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
        for (int i = 0; i < sprite_count; ++i) {
            auto sprite = std::make_unique<scene::ISprite>();
            sprite->Bind(data);
            sprite->Play("RUN", core::sprite_t::play_visible | core::sprite_t::play_running | core::sprite_t::play_looping);
            sprite->x = float(i % 20 * 60);
            sprite->y = float(i / 20 * 60);
            sprites_.push_back(std::move(sprite));
        }
        --data->refcount; // made with one reference, which the first binding took over
        ready_ = true;
    }
    ~sprite_scene()
    {
        sprites_.clear();
        if (texture_)
            texture_->Release();
        D3DApp::Release();
    }
    bool ready() const { return ready_; }
    const std::vector<std::unique_ptr<orvane::scene::ISprite>>& sprites() const { return sprites_; }
    D3DTexture* texture() const { return texture_; }

private:
    bool ready_ = false;
    D3DTexture* texture_ = nullptr;
    std::vector<std::unique_ptr<orvane::scene::ISprite>> sprites_;
};

void sprite_frames(benchmark::State& state)
{
    sprite_scene scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto _ : state) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        orvane::scene::ISprite::UpdateAll(frame_seconds);
        for (const auto& sprite : scene.sprites())
            sprite->Draw(true);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * sprite_count);
}

void texture_draws(benchmark::State& state)
{
    sprite_scene scene;
    if (!scene.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto _ : state) {
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        for (const auto& sprite : scene.sprites()) {
            const float x = sprite->x, y = sprite->y;
            const float first[4] = {x, y, x + 16, y + 16}, second[4] = {x + 8, y + 8, x + 24, y + 24};
            const float source[4] = {8, 0, 24, 16};
            D3DTexture::Draw(scene.texture(), first, source, 0xFFFFFFFF, 0);
            D3DTexture::Draw(scene.texture(), second, source, 0xFFFFFFFF, 0);
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * sprite_count);
}

} // namespace

BENCHMARK(sprite_frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(texture_draws)->Unit(benchmark::kMicrosecond);
