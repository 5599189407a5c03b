// The picture behind the top-level menus, one frame: the host's clear and five faint taps of the
// 640 × 360 still over a 1280 × 720 screen, against the same clear and one full-screen textured
// quad of a texture that size: what the blur costs over the plainest way to show the still.
#include "common/gl_app_device.h"
#include "device/d3d/resources/d3d_texture.h"
#include "front/toplevel/frozen_still.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

namespace {

// The GL device through the application object, as the game has it.
class still_device {
public:
    still_device()
    {
        if (!orvane::bench::open_gl_app_device(false))
            return;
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
