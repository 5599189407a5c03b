// Surface fills. On the null device a clear fills the target's memory copy: a whole 1280 x 720
// target and a band of part rows, in a colour whose bytes differ and in black, against memset
// and a plain 32-bit pattern fill of the same bytes. On the GL device a whole-target clear is a
// GL clear: timed against a plain glClear of a framebuffer of the same size, with the GL calls
// of one clear.
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/present_parameters.h"

#include "common/gl_call_counter.h"
#include "common/gl_texture_target.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr UINT target_width = 1280;
constexpr UINT target_height = 720;
// The band: 600 rows of 1,000 texels from (100, 60), so no row is whole.
constexpr RECT band{100, 60, 1100, 660};
constexpr D3DCOLOR patterned = 0xFF336699;

enum fill_area { whole_area, band_area };

RECT area_of(int area) { return area == whole_area ? RECT{0, 0, target_width, target_height} : band; }

// A device on the given backend with a target of the frame's size; skips the benchmark when
// none can be made.
class fill_device {
public:
    fill_device(benchmark::State& state, orvane::platform::d3d9::backend_t backend)
    {
        orvane::platform::d3d9::set_backend(backend);
        direct3d_ = Direct3DCreate9(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters(
            {.width = target_width, .height = target_height, .depth_stencil = false, .interval = D3DPRESENT_INTERVAL_IMMEDIATE});
        if (direct3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device_) != S_OK) {
            device_ = nullptr;
            state.SkipWithError("no device");
        }
    }
    ~fill_device()
    {
        if (device_)
            device_->Release();
        direct3d_->Release();
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::gl);
    }
    IDirect3DDevice9* get() const { return device_; }

private:
    IDirect3D9* direct3d_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
};

std::int64_t area_bytes(int area)
{
    const RECT rect = area_of(area);
    return std::int64_t{rect.right - rect.left} * (rect.bottom - rect.top) * 4;
}

void null_clear_args(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"whole0_band1", "black"})->ArgsProduct({{whole_area, band_area}, {0, 1}})->Unit(benchmark::kMicrosecond);
}

void null_device_clear(benchmark::State& state)
{
    fill_device device(state, orvane::platform::d3d9::backend_t::null);
    if (!device.get())
        return;
    auto* recorder = orvane::platform::d3d9::null_renderer_of(device.get());
    const RECT rect = area_of(static_cast<int>(state.range(0)));
    const D3DCOLOR colour = state.range(1) ? 0xFF000000 : patterned;
    for (auto _ : state) {
        device.get()->Clear(1, reinterpret_cast<const D3DRECT*>(&rect), D3DCLEAR_TARGET, colour, 1.0f, 0);
        recorder->clears.clear();
    }
    state.SetBytesProcessed(state.iterations() * area_bytes(static_cast<int>(state.range(0))));
}
BENCHMARK(null_device_clear)->Apply(null_clear_args);

// The plain forms: the same rows of a buffer of the target's size, by memset for black and by
// std::fill_n of the 32-bit texel otherwise.
void plain_fill(benchmark::State& state)
{
    const RECT rect = area_of(static_cast<int>(state.range(0)));
    const bool black = state.range(1) != 0;
    std::vector<std::uint32_t> texels(std::size_t{target_width} * target_height);
    const auto columns = static_cast<std::size_t>(rect.right - rect.left);
    for (auto _ : state) {
        for (LONG y = rect.top; y < rect.bottom; ++y) {
            std::uint32_t* row = texels.data() + static_cast<std::size_t>(y) * target_width + rect.left;
            if (black)
                std::memset(row, 0, columns * 4);
            else
                std::fill_n(row, columns, patterned);
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * area_bytes(static_cast<int>(state.range(0))));
}
BENCHMARK(plain_fill)->Apply(null_clear_args);

void gl_device_whole_clear(benchmark::State& state)
{
    fill_device device(state, orvane::platform::d3d9::backend_t::gl);
    if (!device.get())
        return;
    auto clear = [&] {
        device.get()->Clear(0, nullptr, D3DCLEAR_TARGET, patterned, 1.0f, 0);
        glFinish();
    };
    clear();
    state.counters["gl_calls"] = static_cast<double>(gl_call_counter::count(clear));
    for (auto _ : state)
        clear();
}
BENCHMARK(gl_device_whole_clear)->Unit(benchmark::kMicrosecond);

void plain_gl_clear(benchmark::State& state)
{
    auto context = orvane::platform::d3d9::gl_context_t::create(nullptr, target_width, target_height);
    if (!context) {
        state.SkipWithError("no GL context");
        return;
    }
    const gl_texture_target target(target_width, target_height);
    auto clear = [] {
        glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
    };
    clear();
    state.counters["gl_calls"] = static_cast<double>(gl_call_counter::count(clear));
    for (auto _ : state)
        clear();
}
BENCHMARK(plain_gl_clear)->Unit(benchmark::kMicrosecond);

} // namespace
