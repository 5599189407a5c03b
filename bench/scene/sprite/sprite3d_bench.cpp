// 2,000 upright, unlit sprites standing on a field drawn with Draw3D every frame, against the
// same 2,000 quads drawn directly through the layer as pre-transformed strips made once: the
// cost of placing each sprite in the scene (projection, depth points, state keeping) over the
// draw it ends in. One iteration is one frame.
#include "common/sprites_over_one_texture.h"
#include "device/d3d/draw/screen_vertex.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <array>
#include <numbers>
#include <vector>

namespace {

constexpr int sprite_count = 2000;

orvane::test::sprite_file_builder standing_file()
{
    orvane::test::sprite_file_builder file;
    file.cells = {{0, 1, 0, 0, 64, 64, -32, -64}};
    file.animes = {{"STAND", "p1"}};
    return file;
}

class field_of_sprites : public orvane::bench::sprites_over_one_texture {
public:
    // A grid of 50 x 40 on the ground, each standing upright on its cell.
    field_of_sprites()
        : sprites_over_one_texture(standing_file(), sprite_count, [](orvane::scene::ISprite& sprite, int i) {
              sprite.Play("STAND", orvane::core::sprite_t::play_running);
              sprite.flags |= orvane::scene::ISprite::flag_upright;
              sprite.x = float(i % 50 - 25) * 1.5f;
              sprite.z = float(i / 50) * 1.5f;
          })
    {
        if (!ready())
            return;
        const D3DVIEWPORT9 full{0, 0, 1280, 720, 0, 1};
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        if (FAILED(D3D_SetViewport(&full)) || FAILED(D3D_SetTransform(D3DTS_WORLD, &identity)) ||
            FAILED(D3D_SetPerspective(std::numbers::pi_v<float> / 4, 16.0f / 9.0f, 1.0f, 200.0f)) ||
            FAILED(D3D_SetCamera(D3DXVECTOR3(0, 12, -30), D3DXVECTOR3(0, 0, 10), D3DXVECTOR3(0, 1, 0)))) {
            mark_unready();
            return;
        }
        // The plain form: the quads the sprites stand in, projected once (a cell of 64 texels is
        // one unit: pixels per unit at the point is 1 / w times the projection scale).
        const D3DApp& app = *D3D_GetApp();
        for (const auto& sprite : sprites()) {
            const D3DXVECTOR3 point(sprite->x, sprite->y, sprite->z);
            D3DXVECTOR4 h;
            D3DXVec3Transform(&h, &point, &app.screen);
            const float rhw = 1 / h.w, x = h.x * rhw, y = h.y * rhw, depth = h.z * rhw;
            const float size = rhw * app.projection_scale;
            quads_.push_back({{{x - size / 2, y - size, depth, rhw, 0xFFFFFFFF, 0, 0},
                               {x + size / 2, y - size, depth, rhw, 0xFFFFFFFF, 1, 0},
                               {x - size / 2, y, depth, rhw, 0xFFFFFFFF, 0, 1},
                               {x + size / 2, y, depth, rhw, 0xFFFFFFFF, 1, 1}}});
        }
    }
    const std::vector<std::array<TVertex, 4>>& quads() const { return quads_; }

private:
    std::vector<std::array<TVertex, 4>> quads_;
};

void begin_frame(IDirect3DDevice9* device)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
}

void upright_sprites(benchmark::State& state)
{
    field_of_sprites field;
    if (!field.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto _ : state) {
        begin_frame(device);
        for (const auto& sprite : field.sprites())
            sprite->Draw3D(5);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * sprite_count);
}

void pretransformed_quads(benchmark::State& state)
{
    field_of_sprites field;
    if (!field.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    for (auto _ : state) {
        begin_frame(device);
        for (const auto& quad : field.quads()) {
            device->SetTexture(0, field.texture()->texture);
            device->SetFVF(TVERTEX_FVF);
            device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad.data(), sizeof(TVertex));
        }
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * sprite_count);
}

} // namespace

BENCHMARK(upright_sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(pretransformed_quads)->Unit(benchmark::kMillisecond);
