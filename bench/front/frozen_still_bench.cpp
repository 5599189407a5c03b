// The picture behind the top-level menus, one frame: the host's clear and five faint taps of the
// 640 × 360 still over a 1280 × 720 screen, against the same clear and one full-screen textured
// quad of a texture that size: what the blur costs over the plainest way to show the still.
#include "core/view_rect.h"
#include "device/d3d/d3d_app.h"
#include "device/d3d/d3d_texture.h"
#include "front/frozen_still.h"
#include "platform/d3d9/present_parameters.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

namespace {

// The GL device through the application object, as the game has it.
class still_device {
public:
    still_device()
    {
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::gl);
        if (!D3DApp::CreateDirect3D(false))
            return;
        D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters(
            {.width = 1280, .height = 720, .depth_stencil = false, .interval = D3DPRESENT_INTERVAL_IMMEDIATE});
        if (FAILED(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL)))
            return;
        orvane::core::apply_letterbox(1280, 720);
        device_ = D3D_GetDevice();
        device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF3060A0, 1.0f, 0);
    }
    ~still_device() { D3DApp::Release(); }
    IDirect3DDevice9* device() const { return device_; }

private:
    IDirect3DDevice9* device_ = nullptr;
};

void blurred_still(benchmark::State& state)
{
    still_device screen;
    if (!screen.device()) {
        state.SkipWithError("no GL device");
        return;
    }
    orvane::front::frozen_still_t still;
    if (!still.captured()) {
        state.SkipWithError("no still");
        return;
    }
    for (auto _ : state) {
        screen.device()->BeginScene();
        still.draw();
        screen.device()->EndScene();
        glFinish();
    }
}

void one_quad(benchmark::State& state)
{
    still_device screen;
    if (!screen.device()) {
        state.SkipWithError("no GL device");
        return;
    }
    D3DTexture* texture = nullptr;
    if (FAILED(D3D_CreateTexture(&texture, 640, 360, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT))) {
        state.SkipWithError("no texture");
        return;
    }
    const float whole[4] = {0, 0, 1280, 720};
    for (auto _ : state) {
        screen.device()->BeginScene();
        screen.device()->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        D3DTexture::Draw(texture, whole, nullptr, 0xFFFFFFFF, 0);
        screen.device()->EndScene();
        glFinish();
    }
    texture->Release();
}

} // namespace

BENCHMARK(blurred_still)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(one_quad)->Iterations(1000)->Unit(benchmark::kMicrosecond);
