// 100 sprites, each looping a four-frame animation of two cells, advanced and drawn as a frame
// does, against drawing the same 200 cells with D3DTexture::Draw in a loop: the cost of the
// player and the sprite's own draw over the quads it draws. One iteration is one frame.
#include "common/sprites_over_one_texture.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>


namespace {

constexpr int sprite_count = 100;
constexpr double frame_seconds = 1.0 / 60;

orvane::test::sprite_file_builder running_file()
{
    orvane::test::sprite_file_builder file;
    for (std::uint16_t id = 1; id <= 4; ++id) {
        file.cells.push_back({0, id, std::int16_t(id * 8), 0, 16, 16, 0, 0});
        file.cells.push_back({0, id, 0, std::int16_t(id * 8), 16, 16, 8, 8});
    }
    file.animes = {{"RUN", "s30p1-4"}};
    return file;
}

class sprite_scene : public orvane::bench::sprites_over_one_texture {
public:
    sprite_scene()
        : sprites_over_one_texture(running_file(), sprite_count, [](orvane::scene::ISprite& sprite, int i) {
              using orvane::core::sprite_t;
              sprite.Play("RUN", sprite_t::play_visible | sprite_t::play_running | sprite_t::play_looping);
              sprite.x = float(i % 20 * 60);
              sprite.y = float(i / 20 * 60);
          })
    {
    }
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
