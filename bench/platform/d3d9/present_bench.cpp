// The present of the GL device at 640 x 360 (its back buffer copied to the window with its rows
// flipped, then swapped) against the plain forms of the same work: a GL blit of a texture
// framebuffer of that size to the window, with the rows flipped and as they are, then the swap;
// and the swap alone. On the software renderer a blit is a drawn quad either way, so the flip
// costs nothing of its own: only no copy at all would save the present's work.
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/present_parameters.h"

#include "common/gl_texture_target.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

namespace {

constexpr UINT present_width = 640;
constexpr UINT present_height = 360;

void gl_device_present(benchmark::State& state)
{
    orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::gl);
    IDirect3D9* direct3d = Direct3DCreate9(D3D_SDK_VERSION);
    D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters(
        {.width = present_width, .height = present_height, .depth_stencil = false, .interval = D3DPRESENT_INTERVAL_IMMEDIATE});
    IDirect3DDevice9* device = nullptr;
    if (direct3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device) != S_OK) {
        direct3d->Release();
        state.SkipWithError("no device");
        return;
    }
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF336699, 1.0f, 0);
    for (auto _ : state) {
        device->Present(nullptr, nullptr, nullptr, nullptr);
        glFinish();
    }
    device->Release();
    direct3d->Release();
}
BENCHMARK(gl_device_present)->Unit(benchmark::kMicrosecond);

enum present_copy_t { flipped_blit, plain_blit, no_copy };

void plain_gl_present(benchmark::State& state)
{
    auto context = orvane::platform::d3d9::gl_context_t::create(nullptr, present_width, present_height);
    if (!context) {
        state.SkipWithError("no GL context");
        return;
    }
    context->set_swap_interval(0);
    const gl_texture_target target(present_width, present_height);
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    const auto copy = static_cast<present_copy_t>(state.range(0));
    const auto w = static_cast<GLint>(present_width), h = static_cast<GLint>(present_height);
    for (auto _ : state) {
        if (copy != no_copy) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            if (copy == flipped_blit)
                glBlitFramebuffer(0, 0, w, h, 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            else
                glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        context->swap();
        glFinish();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    }
}
BENCHMARK(plain_gl_present)
    ->ArgName("flipped0_plain1_none2")
    ->DenseRange(flipped_blit, no_copy)
    ->Unit(benchmark::kMicrosecond);

} // namespace
