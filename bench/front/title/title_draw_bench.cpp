// The title screen, one frame: 100 animated items (a move, a scale and a colour run each, with
// shadows and the hovered item's glow) advanced and drawn, against the same 100 textured quads
// drawn straight through the device layer: what the title's walk and states cost over the
// plainest way to show its pictures.
#include "common/gl_app_device.h"
#include "device/d3d/resources/d3d_texture.h"
#include "front/title/title_draw.h"
#include "front/title/title_state.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

namespace {

using namespace orvane;

constexpr int item_count = 100;
constexpr double frame_seconds = 1.0 / 60;

class title_device {
public:
    title_device()
    {
        if (!bench::open_gl_app_device(false))
            return;
        device_ = D3D_GetDevice();
        if (FAILED(D3D_CreateTexture(&texture_, 128, 128, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED)))
            texture_ = nullptr;
        else
            texture_->ColorFill(nullptr, 0xFF4080C0);
    }
    ~title_device()
    {
        if (texture_)
            texture_->Release();
        D3DApp::Release();
    }
    IDirect3DDevice9* device() const { return device_; }
    D3DTexture* texture() const { return texture_; }

private:
    IDirect3DDevice9* device_ = nullptr;
    D3DTexture* texture_ = nullptr;
};

RECT item_rect(int i) { return {LONG(i % 10 * 120 + 20), LONG(i / 10 * 70 + 10), LONG(i % 10 * 120 + 120), LONG(i / 10 * 70 + 70)}; }

front::title_anim_t anim(int type, int curve, float p0, float p1)
{
    front::title_anim_t a{};
    a.states = 3;
    a.duration = 1e6f; // running for the whole measurement
    a.type = type;
    a.curve = curve;
    a.params[0] = p0;
    a.params[1] = p1;
    a.params[2] = a.params[3] = 1;
    return a;
}

void fill_title(D3DTexture* texture)
{
    front::InitTitleData();
    front::title_state_t& state = *front::title_state();
    for (int i = 0; i < item_count; ++i) {
        auto item = std::make_unique<front::title_item_t>();
        texture->AddRef();
        item->textures[0] = texture;
        item->rect = item_rect(i);
        item->texture_rects[0] = {0, 0, 100, 60};
        item->flags = front::title_shadow | front::title_glow;
        item->layer = i % 3;
        item->result_id = i;
        item->animations = {anim(front::anim_move, 2, 10, 5), anim(front::anim_scale, 14, 1.1f, 1.1f),
                            anim(front::anim_colour, 12, 0.8f, 0.9f)};
        state.items.push_back(std::move(item));
    }
    state.hovered = 42;
}

void title_of_100_items(benchmark::State& bench)
{
    title_device screen;
    if (!screen.device() || !screen.texture()) {
        bench.SkipWithError("no GL device");
        return;
    }
    fill_title(screen.texture());
    front::title_state_t& state = *front::title_state();
    for (auto _ : bench) {
        screen.device()->BeginScene();
        state.hover_time += frame_seconds;
        for (auto& item : state.items)
            front::advance_title_animations(*item, frame_seconds);
        front::draw_title();
        screen.device()->EndScene();
        glFinish();
    }
    front::release_title_state(); // lets the items' textures go before the device
}

void quads_of_100_items(benchmark::State& bench)
{
    title_device screen;
    if (!screen.device() || !screen.texture()) {
        bench.SkipWithError("no GL device");
        return;
    }
    const RECT source{0, 0, 100, 60};
    for (auto _ : bench) {
        screen.device()->BeginScene();
        for (int i = 0; i < item_count; ++i)
            D3DTexture::DrawRect(screen.texture(), item_rect(i), &source, 0xFFFFFFFF, 0);
        screen.device()->EndScene();
        glFinish();
    }
}

} // namespace

BENCHMARK(title_of_100_items)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(quads_of_100_items)->Iterations(1000)->Unit(benchmark::kMicrosecond);
